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
    if (a->enrolSeq_ > resetAt_) return;
    a->enrolSeq_ = ++enrolled_;
    if (a->isPlaying()) Playing(a);
}
void AnimationSystem::Add(SkeletonAnimation* s) {
    Enrol(skeletons_, s);
}
void AnimationSystem::Remove(Animator* a) {
    Leave(animators_, a);
}
void AnimationSystem::Remove(Animation* a) {
    if (a->enrolSeq_ <= resetAt_) return;
    uint64_t seq = a->enrolSeq_;
    a->enrolSeq_ = 0;
    std::erase_if(playing_, [seq](const Entry& e) { return e.seq == seq; });
}

void AnimationSystem::Playing(Animation* a) {
    uint64_t seq = a->enrolSeq_;
    if (seq <= resetAt_) return;
    auto at = std::lower_bound(playing_.begin(), playing_.end(), seq,
                               [](const Entry& e, uint64_t s) { return e.seq < s; });
    if (at == playing_.end() || at->seq != seq) playing_.insert(at, Entry{seq, Ref<Animation>(a)});
}
void AnimationSystem::Remove(SkeletonAnimation* s) {
    Leave(skeletons_, s);
}

void AnimationSystem::Animate(float dt) {
    Each(animators_, [](Animator& a) { a.Evaluate(); });
    // As a walk over a copy of all of them would: in enrolment order, those enrolled before the
    // walk began, including any that a clip event starts playing further on.
    uint64_t last = enrolled_, done = 0;
    for (;;) {
        auto next = std::upper_bound(playing_.begin(), playing_.end(), done,
                                     [](uint64_t s, const Entry& e) { return s < e.seq; });
        if (next == playing_.end() || next->seq > last) break;
        done = next->seq;
        Animation* a = next->ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        SafeCall(*a, "animation", [&] { a->Advance(dt); });
    }
    std::erase_if(playing_, [](const Entry& e) {
        Animation* a = e.ref.Get();
        return !a || !a->isPlaying();
    });
    Each(skeletons_, [dt](SkeletonAnimation& s) { s.Advance(dt); });
    tweens_.Advance(dt);
}

void AnimationSystem::Reset() {
    animators_.clear();
    playing_.clear();
    resetAt_ = enrolled_;
    skeletons_.clear();
    tweens_.Clear();
}

}  // namespace engine
