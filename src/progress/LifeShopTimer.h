#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

// Mirrors another text every frame: the lives window shows the countdown this way. Without a
// text to mirror it shows the scene's lives timer, or the countdown as the player state holds it.
class LifeShopTimer : public engine::Component {
public:
    engine::Ref<engine::Text> RefTimer;
    // Its own text when the scene names none.
    engine::Ref<engine::Text> Me;

    template <class B>
    static void Reflect(B& b) {
        b.Field("RefTimer", &LifeShopTimer::RefTimer).Field("Me", &LifeShopTimer::Me);
    }

    void Awake() override;
    void Update() override;
};
