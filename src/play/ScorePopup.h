#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/Vec3.h"

// A score popup on the score canvas: the value pops in over the world point it was scored at,
// floats up and fades, then hides itself. Hidden popups are reused by the next score.
class ScorePopup : public engine::Component {
public:
    // Seconds shown.
    float lifetime = 1;
    // World units it floats up while shown.
    float rise = 0.8f;
    engine::Vec3 worldPosition{};
    float startTime = 0;

    // Shows `value` at `position` with a hidden popup under `canvas`, or a new copy of
    // `popup` while fewer than kPool exist there, or else the oldest one. Nullptr without a
    // canvas or a usable template.
    static ScorePopup* Show(engine::GameObject* canvas, const engine::TemplateRef& popup, int value,
                            engine::Vec3 position);
    static constexpr int kPool = 16;

    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("lifetime", &ScorePopup::lifetime).Field("rise", &ScorePopup::rise);
    }

private:
    void Begin(int value, engine::Vec3 position);
    // Places, scales and fades the popup for time t since it began.
    void Place(float t);
    std::vector<engine::Color> colours_;
    float size_ = 1;
};
