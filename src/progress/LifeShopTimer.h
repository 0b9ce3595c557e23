#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

// Mirrors another text every frame: the lives window shows the lives timer's countdown this way.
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
