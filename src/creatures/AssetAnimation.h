#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class SkeletonAnimation;
}

// The characters an animated object can show, one at a time: each of `assets` is a child
// holding one character (a SkeletonAnimation) with its own animation (`nameAnim`, looped when
// `animLoop` says so). The object's state machine picks one through AnimationStateScript.
class AssetAnimation : public engine::Component {
public:
    static inline engine::Ref<AssetAnimation> instance;

    std::vector<engine::Ref<engine::GameObject>> assets;
    std::vector<std::string> nameAnim;
    std::vector<bool> animLoop;
    // The character shown last.
    engine::Ref<engine::SkeletonAnimation> animation;

    // Hides every asset but `asset`, which shows and starts its own animation on track 0.
    // An index without an asset, a name or a loop flag is refused with a warning.
    void SetAnimation(int asset);
    // Replaces the animation on track 0 of the character shown last.
    void PlayAnimation(const std::string& nameAnimation, bool loop);

    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("assets", &AssetAnimation::assets)
            .Field("nameAnim", &AssetAnimation::nameAnim)
            .Field("animLoop", &AssetAnimation::animLoop)
            .Message("SetAnimation", &AssetAnimation::SetAnimation);
    }
};
