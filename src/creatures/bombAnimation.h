#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// A burst drawn frame by frame: it plays when it starts (and again on "Anim") and removes its
// object right after the last frame.
class bombAnimation : public engine::Component {
public:
    std::vector<std::string> bombAnimationSprite;
    engine::Ref<engine::SpriteRenderer> MySprite;

    void Start() override;
    void Anim();

    template <class B>
    static void Reflect(B& b) {
        b.Field("bombAnimationSprite", &bombAnimation::bombAnimationSprite)
            .Message("Anim", &bombAnimation::Anim);
    }

private:
    engine::Sequence Play();
};
