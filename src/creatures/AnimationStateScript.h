#pragma once
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"

namespace engine {
class Animator;
}

// Belongs to one state (`state`) of the Animator on its object: each time that state is
// entered it shows character `asset` of the object's AssetAnimation with that character's own
// animation, or, with `manualAnimation`, with `nameAnimation` (looped when `loopAnimation`).
class AnimationStateScript : public engine::Component {
public:
    std::string state;
    int asset = 1;
    bool manualAnimation = false;
    std::string nameAnimation;
    bool loopAnimation = false;

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("state", &AnimationStateScript::state)
            .Field("asset", &AnimationStateScript::asset)
            .Field("manualAnimation", &AnimationStateScript::manualAnimation)
            .Field("nameAnimation", &AnimationStateScript::nameAnimation)
            .Field("loopAnimation", &AnimationStateScript::loopAnimation);
    }

private:
    void OnStateEnter(const std::string& entered);
    engine::Ref<engine::Animator> animator_;
    uint64_t listener_ = 0;
};
