#pragma once
#include "platform/core/GameObject.h"

// A side wall of the game scene: stands just outside the board's edge (factor 1 right, -1 left)
// and sends a ball bouncing off it towards the predicted landing slot.
class ColliderToTheSide : public engine::Component {
public:
    float factor = 1;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("factor", &ColliderToTheSide::factor);
    }
};
