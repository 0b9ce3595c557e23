/*
 * Keeps the started coroutines in one list of entries and resumes each when the wait it armed
 * comes due. A co_await lands in an await_suspend near the end, which writes the kind of wait into
 * the entry; the run for each frame phase tests the entries and hands the ready ones to Resume.
 * Ended or stopped entries are flagged finished at once, but Compact removes them only when no
 * sequence is on the call stack, so references held across a resume stay good.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/time/SequenceControl.h"
#include "platform/time/Time.h"

namespace engine {

Scheduler& Scheduler::Get() {
    static Scheduler s;
    return s;
}

// Takes the coroutine over from `s`; from here the entry destroys it. If the first step already
// reaches the end, the returned handle simply reads as not running.
SequenceHandle Scheduler::Start(Component& owner, Sequence s, bool isInvoke, std::string invokeName) {
    Sequence::Handle h = s.Release();
    if (!h) return {};
    auto e = std::make_unique<SequenceEntry>();
    e->id = nextId_++;
    e->handle = h;
    e->owner = owner.GetId();
    e->isInvoke = isInvoke;
    e->invokeName = std::move(invokeName);
    // Must be set before the first step, because the first co_await finds its entry through the
    // promise.
    h.promise().entry = e.get();
    SequenceEntry& ref = *e;
    entries_.push_back(std::move(e));
    Resume(ref);  // the first step runs at once
    return {ref.id};
}

// The child takes its parent's owner, so it stops when that component is gone. False means it
// ended within its first step and the parent may go on without suspending.
bool Scheduler::StartChild(SequenceEntry& parent, Sequence s) {
    Sequence::Handle h = s.Release();
    if (!h) return false;
    auto e = std::make_unique<SequenceEntry>();
    e->id = nextId_++;
    e->handle = h;
    e->owner = parent.owner;
    e->parent = parent.id;
    h.promise().entry = e.get();
    SequenceEntry& ref = *e;
    entries_.push_back(std::move(e));
    // Marked before the child runs: if it ends at once, Finish must not resume the parent.
    parent.wait = WaitKind::Child;
    parent.child = ref.id;
    Resume(ref);
    if (ref.finished) {
        parent.wait = WaitKind::None;
        parent.child = 0;
        return false;
    }
    return true;
}

// A sequence that was stopped from within its own step is still found until that step returns.
SequenceEntry* Scheduler::Find(uint64_t id) const {
    for (auto& e : entries_) {
        if (e->id == id && !e->finished) return e.get();
    }
    return nullptr;
}

bool Scheduler::IsRunning(uint64_t id) const {
    return id != 0 && Find(id) != nullptr;
}

bool Scheduler::HasInvoke(ObjectId owner, const std::string& name) const {
    for (auto& e : entries_) {
        if (!e->finished && e->isInvoke && e->owner == owner && (name.empty() || e->invokeName == name))
            return true;
    }
    return false;
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->finished; }));
}

bool Scheduler::OwnerAlive(const SequenceEntry& e) const {
    auto* c = static_cast<Component*>(Object::Resolve(e.owner));
    return c != nullptr;
}

// Ends a sequence without waking its parent, unlike Finish. A coroutine can only be destroyed
// while suspended, so a running one is marked and Resume kills it when control comes back.
void Scheduler::Kill(SequenceEntry& e) {
    if (e.finished) return;
    if (e.running) {
        e.cancel = true;  // destroyed once it returns to us
        return;
    }
    e.finished = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

// Ends a sequence that ran to its end or threw. A parent waiting for it goes on within this same
// call, not a frame later; a parent that is itself still running is left to StartChild.
void Scheduler::Finish(SequenceEntry& e) {
    e.finished = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
    if (e.parent) {
        SequenceEntry* p = Find(e.parent);
        if (p && p->wait == WaitKind::Child && p->child == e.id && !p->running) {
            p->wait = WaitKind::None;
            Resume(*p);
        }
    }
}

void Scheduler::Resume(SequenceEntry& e) {
    if (e.finished || !e.handle) return;
    if (!OwnerAlive(e)) {
        Kill(e);
        return;
    }
    // Cleared before resuming, since the body arms its next wait during the call; clearing
    // afterwards would wipe that out.
    e.wait = WaitKind::None;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    // An exception ends only its own sequence: it is logged, and a waiting parent then goes on as
    // if the child had ended normally.
    if (auto err = e.handle.promise().error) {
        e.handle.promise().error = nullptr;
        std::string who = "a destroyed component";
        if (auto* c = static_cast<Component*>(Object::Resolve(e.owner))) who = c->Describe();
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Log::Warning("sequence of {} stopped: {}", who, ex.what());
        } catch (...) {
            Log::Warning("sequence of {} stopped by an unknown exception", who);
        }
        Finish(e);
        return;
    }
    if (e.cancel) {
        e.cancel = false;
        Kill(e);
        return;
    }
    if (e.handle.done()) Finish(e);
}

void Scheduler::Stop(uint64_t id) {
    if (SequenceEntry* e = Find(id)) {
        uint64_t parent = e->parent;
        Kill(*e);
        // A parent waiting for a stopped child goes on in its next frame.
        if (SequenceEntry* p = Find(parent); p && p->wait == WaitKind::Child && p->child == id) {
            // Armed with the current frame, so a child stopped in frame 10 lets its parent go on
            // in frame 11.
            p->wait = WaitKind::Frame;
            p->armedFrame = Time::frameCount();
        }
    }
}

void Scheduler::StopOwner(ObjectId owner, bool sequences, bool invokes, const std::string* invokeName) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.finished || !(e.owner == owner)) continue;
        if (e.isInvoke ? !invokes : !sequences) continue;
        // The name narrows invokes only; plain sequences selected by the flag are stopped whatever
        // the name.
        if (invokeName && e.isInvoke && e.invokeName != *invokeName) continue;
        Kill(e);
    }
}

// Visits entries in start order. The count is taken up front, so sequences started during the
// pass, which have already run their first step, wait for a later one. The list may grow
// meanwhile, but entries are held by pointer and do not move.
template <class Pred>
void Scheduler::RunWhere(Pred ready) {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.finished || e.running) continue;
        if (!OwnerAlive(e)) {
            Kill(e);
            continue;
        }
        if (ready(e)) Resume(e);
    }
    Compact();
}

void Scheduler::RunFixedStep() {
    uint64_t step = Time::fixedStepCount();
    // The step count must have moved on since arming: a wait armed at count 5 is due at 6, not
    // again within step 5.
    RunWhere([step](SequenceEntry& e) { return e.wait == WaitKind::FixedStep && step > e.armedFixed; });
}

void Scheduler::RunFrame() {
    uint64_t frame = Time::frameCount();
    double now = Time::timeAsDouble();
    double real = Time::unscaledTime();
    RunWhere([&](SequenceEntry& e) {
        // No wait tested here ends in the frame that armed it, so even WaitForSeconds(0) takes
        // until the next frame.
        if (frame <= e.armedFrame) return false;
        switch (e.wait) {
            case WaitKind::Frame:
                return true;
            case WaitKind::Seconds:
                return now >= e.until;
            case WaitKind::Realtime:
                return real >= e.until;
            case WaitKind::Until:
                return e.condition && e.condition();
            case WaitKind::Child:
                return Find(e.child) == nullptr;  // the child was killed without finishing
            default:
                return false;
        }
    });
}

void Scheduler::RunEndOfFrame() {
    // Needs no frame check: a wait armed earlier in the frame ends in this one, while a sequence
    // that arms it again during this pass has already been visited and waits for the next.
    RunWhere([](SequenceEntry& e) { return e.wait == WaitKind::EndOfFrame; });
}

void Scheduler::Compact() {
    // Inside a resume, callers up the stack still hold references to entries, so removal is left
    // to a later pass.
    if (depth_ > 0) return;
    std::erase_if(entries_, [](auto& e) { return e->finished; });
}

// Drops everything without waking parents. nextId_ keeps counting, so an old handle never matches
// a sequence started later.
void Scheduler::Clear() {
    for (auto& e : entries_) {
        if (e->handle && !e->running) e->handle.destroy();
        e->handle = {};
        e->finished = true;
    }
    entries_.clear();
}

// --- awaitables -------------------------------------------------------------------------

namespace {
SequenceEntry& Arm(Sequence::Handle h, WaitKind kind) {
    SequenceEntry& e = Scheduler::EntryOf(h);
    e.wait = kind;
    e.armedFrame = Time::frameCount();
    e.armedFixed = Time::fixedStepCount();
    return e;
}
}  // namespace

// Returning false tells the coroutine machinery to carry on with the parent at once, which happens
// when the child ended in its first step.
bool Sequence::await_suspend(Handle parent) {
    SequenceEntry& p = Scheduler::EntryOf(parent);
    bool wait = Scheduler::Get().StartChild(p, std::move(*this));
    if (wait) {
        p.armedFrame = Time::frameCount();
    }
    return wait;
}

bool SequenceHandle::running() const {
    return Scheduler::Get().IsRunning(id);
}

// Polls the target by id once a frame instead of becoming its parent, so stopping the waiting
// sequence leaves the target running.
void SequenceHandle::await_suspend(Sequence::Handle h) const {
    SequenceEntry& e = Arm(h, WaitKind::Until);
    uint64_t target = id;
    e.condition = [target] { return !Scheduler::Get().IsRunning(target); };
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const {
    // The deadline is in game time: 0.5 s armed at 2.0 is due in the first later frame at or past
    // 2.5, which takes a real second at time scale 0.5.
    Arm(h, WaitKind::Seconds).until = Time::timeAsDouble() + seconds;
}
void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const {
    Arm(h, WaitKind::Realtime).until = Time::unscaledTime() + seconds;
}
void WaitFrame::await_suspend(Sequence::Handle h) const {
    Arm(h, WaitKind::Frame);
}
void WaitEndOfFrame::await_suspend(Sequence::Handle h) const {
    Arm(h, WaitKind::EndOfFrame);
}
void WaitFixedStep::await_suspend(Sequence::Handle h) const {
    Arm(h, WaitKind::FixedStep);
}
void WaitUntil::await_suspend(Sequence::Handle h) const {
    Arm(h, WaitKind::Until).condition = condition;
}

}  // namespace engine

namespace engine::sequences {

SequenceHandle Start(Component& owner, Sequence s, bool isInvoke, std::string invokeName) {
    return Scheduler::Get().Start(owner, std::move(s), isInvoke, std::move(invokeName));
}
void Stop(uint64_t id) {
    Scheduler::Get().Stop(id);
}
void StopOwner(ObjectId owner, bool sequences, bool invokes, const std::string* invokeName) {
    Scheduler::Get().StopOwner(owner, sequences, invokes, invokeName);
}
bool HasInvoke(ObjectId owner, const std::string& name) {
    return Scheduler::Get().HasInvoke(owner, name);
}

}  // namespace engine::sequences
