#pragma once
#include "platform/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// Keeps another renderer showing this one's sprite (a shadow or a glow of a ball that changes).
class SpriteFollower : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> follower;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("follower", &SpriteFollower::follower);
    }
};
