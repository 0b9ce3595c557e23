#pragma once
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// Turns its object about z by `speed` degrees every fixed step. The object named "switch (1)"
// also pulses: its opacity sinks to under 0.19 and climbs back to 1, 1/128 a step.
class TransformRotator : public engine::Component {
public:
    float speed = -1;
    engine::Ref<engine::SpriteRenderer> Me;
    engine::Color C = engine::Color::White();
    bool Down = true;

    void Start() override;
    void FixedUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("speed", &TransformRotator::speed);
    }
};
