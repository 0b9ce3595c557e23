#pragma once
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The score bar of the game scene: fills towards the three-star score, with marks for the one-
// and two-star scores placed along it.
class ProgressBarScript : public engine::Component {
public:
    static inline engine::Ref<ProgressBarScript> Instance;

    engine::Ref<engine::Image> fillImage;
    // The stretch the star marks are laid along; its width is the three-star score.
    engine::Ref<engine::RectTransform> rectStar;

    void Start() override;
    // Fill = score / the three-star score (above 1 shows full).
    void UpdateDisplay(float score);
    void ResetBar();

    template <class B>
    static void Reflect(B& b) {
        b.Field("fillImage", &ProgressBarScript::fillImage).Field("rectStar", &ProgressBarScript::rectStar);
    }
};
