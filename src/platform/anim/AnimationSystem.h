#pragma once
#include <cstdint>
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
    // An enrolled Animation started a clip.
    void Playing(Animation* a);

    TweenRunner& tweens() { return tweens_; }

private:
    AnimationSystem() = default;

    std::vector<Ref<Animator>> animators_;
    // The enrolled Animations that are playing, in the order they enrolled (a board's hundreds
    // of idle clips are not walked). An Animation keeps its place in that order in enrolSeq_;
    // places up to resetAt_ are from before the last Reset.
    struct Entry {
        uint64_t seq;
        Ref<Animation> ref;
    };
    std::vector<Entry> playing_;
    uint64_t enrolled_ = 0;
    uint64_t resetAt_ = 0;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
    TweenRunner tweens_;
};

}  // namespace engine
