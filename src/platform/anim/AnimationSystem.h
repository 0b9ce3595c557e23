#pragma once
#include <vector>

#include "platform/anim/TweenRunner.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace engine {

class Animator;
class Animation;
class SkeletonAnimation;

// Frame step 6. In order: Animators take their transitions (and start their states' clips),
// Animation clips sample, SkeletonAnimations sample, then tweens move, so a tween wins over a
// clip on the same value. Only enabled components of active objects take part; they enrol in
// OnEnable and leave in OnDisable. Registered with the frame loop at static initialisation.
class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Get();

    void Animate(float dt) override;
    void Reset() override;

    void Add(Animator* a);
    void Add(Animation* a);
    void Add(SkeletonAnimation* s);
    void Remove(Animator* a);
    void Remove(Animation* a);
    void Remove(SkeletonAnimation* s);

    TweenRunner& tweens() { return tweens_; }

private:
    AnimationSystem() = default;

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
    TweenRunner tweens_;
};

}  // namespace engine
