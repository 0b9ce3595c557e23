#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SafeCall.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {

// Walks a copy: callbacks (state enter, completion) may enable, disable or destroy components.
template <class T, class F>
void Each(std::vector<Ref<T>>& list, F&& step) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.Get(); });
    std::vector<Ref<T>> snapshot = list;
    for (auto& r : snapshot) {
        T* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        SafeCall(*c, "animation", [&] { step(*c); });
    }
}

template <class T>
void Enrol(std::vector<Ref<T>>& list, T* c) {
    ObjectId id = c->GetId();
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Id() == id; }))
        list.emplace_back(c);
}

template <class T>
void Leave(std::vector<Ref<T>>& list, T* c) {
    ObjectId id = c->GetId();
    std::erase_if(list, [&](const Ref<T>& r) { return r.Id() == id; });
}

// At static initialisation: enrolling lazily could grow the frame loop's system list while it
// is being walked (a component made in a contact callback).
const bool g_registered = [] {
    FrameLoop::AddSystem(&AnimationSystem::Get());
    return true;
}();

}  // namespace

AnimationSystem& AnimationSystem::Get() {
    static AnimationSystem s;
    return s;
}

void AnimationSystem::Add(Animator* a) {
    Enrol(animators_, a);
}
void AnimationSystem::Add(Animation* a) {
    Enrol(animations_, a);
}
void AnimationSystem::Add(SkeletonAnimation* s) {
    Enrol(skeletons_, s);
}
void AnimationSystem::Remove(Animator* a) {
    Leave(animators_, a);
}
void AnimationSystem::Remove(Animation* a) {
    Leave(animations_, a);
}
void AnimationSystem::Remove(SkeletonAnimation* s) {
    Leave(skeletons_, s);
}

void AnimationSystem::Animate(float dt) {
    Each(animators_, [](Animator& a) { a.Evaluate(); });
    Each(animations_, [dt](Animation& a) { a.Advance(dt); });
    Each(skeletons_, [dt](SkeletonAnimation& s) { s.Advance(dt); });
    tweens_.Advance(dt);
}

void AnimationSystem::Reset() {
    animators_.clear();
    animations_.clear();
    skeletons_.clear();
    tweens_.Clear();
}

}  // namespace engine
