#pragma once
#include "platform/core/GameObject.h"

// Turns its object about z by `speed` degrees every fixed step.
class TransformRotator : public engine::Component {
public:
    float speed = -1;

    void FixedUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("speed", &TransformRotator::speed);
    }
};
