/*
 * Chooses which clip the object's Animation plays by moving between named states. Evaluate looks
 * for a transition that Applies accepts and passes its target to Enter, while Play goes to Enter
 * directly. Enter records the state and frame, starts the clip, then raises onStateEnter. Clip
 * progress is not tracked here; CurrentStateEnded asks the Animation for it.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorFieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

namespace engine {

HEXPOP_COMPONENT(Animator);

void Animator::SetTrigger(const std::string& name) {
    bool used = false;
    for (auto& t : transitions) used = used || t.trigger == name;
    if (!used) Log::Warning("Animator on {}: no transition uses trigger \"{}\"", Describe(), name);
    // An unused trigger is stored despite the warning. Setting a trigger twice before it is taken
    // still counts once.
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

int Animator::GetInteger(std::string_view name) const {
    auto it = params_.find(name);
    // A parameter that was never set reads as 0, so conditions test it as 0 and GetBool returns
    // false.
    return it == params_.end() ? 0 : it->second;
}

const AnimatorState* Animator::FindState(std::string_view stateName) const {
    for (auto& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

void Animator::Play(const std::string& stateName) {
    const AnimatorState* s = FindState(stateName);
    if (!s) {
        Log::Warning("Animator on {}: no state named \"{}\"", Describe(), stateName);
        return;
    }
    // Transitions and triggers are bypassed and no trigger is used up. If this comes before the
    // first Evaluate, the default state is not entered.
    Enter(*s);
}

// Only reports problems; the first state is entered later, by Evaluate.
void Animator::Start() {
    // Broken graphs are reported once, when the object comes to life.
    if (!defaultState.empty() && !FindState(defaultState))
        Log::Warning("Animator on {}: no default state \"{}\"", Describe(), defaultState);
    for (auto& t : transitions) {
        if (!FindState(t.to))
            Log::Warning("Animator on {}: transition to unknown state \"{}\"", Describe(), t.to);
        if (!t.fromAnyState() && !FindState(t.from))
            Log::Warning("Animator on {}: transition from unknown state \"{}\"", Describe(), t.from);
    }
    const Animation* anim = GetComponent<Animation>();
    for (auto& s : states) {
        if (s.clip.empty()) continue;
        if (!anim)
            Log::Warning("Animator on {}: state \"{}\" plays clip \"{}\" but the object has no Animation",
                         Describe(), s.name, s.clip);
        else if (!anim->GetClip(s.clip))
            Log::Warning("Animator on {}: state \"{}\" plays unknown clip \"{}\"", Describe(), s.name,
                         s.clip);
    }
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(this);
}

void Animator::OnDisable() {
    AnimationSystem::Get().Remove(this);
}

void Animator::Enter(const AnimatorState& state) {
    std::string name = state.name;  // the state list may change in a listener
    current_ = name;
    enteredFrame_ = Time::frameCount();
    // A state without a clip leaves whatever the Animation is playing untouched.
    if (!state.clip.empty()) {
        if (Animation* anim = GetComponent<Animation>()) anim->Play(state.clip);
    }
    // Raised last, so a listener may call Play: the nested Enter sets the state, and nothing here
    // overwrites it afterwards.
    onStateEnter.Raise(name);
}

bool Animator::CurrentStateEnded() const {
    const AnimatorState* s = FindState(current_);
    if (!s || s->clip.empty()) return true;  // a state without a clip ends after its first frame
    const Animation* anim = GetComponent<Animation>();
    // A clip that was stopped or replaced by another counts as ended; otherwise a transition
    // waiting for exit could be held up for good.
    if (!anim || !anim->IsPlaying(s->clip)) return true;
    // A looping clip reaches 1 after its first round, so its state can be left then although the
    // clip goes on.
    return anim->normalizedTime() >= 1.f;
}

// Tests without changing anything; the trigger is used up in Evaluate, once a transition has been
// chosen.
bool Animator::Applies(const AnimatorTransition& t) const {
    if (!FindState(t.to)) return false;  // reported at Start
    if (t.fromAnyState()) {
        // Without this, a transition from any state whose conditions stay true would restart its
        // own target frame after frame.
        if (t.to == current_ && !t.toSelf) return false;
    } else if (t.from != current_) {
        return false;
    }
    if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) return false;
    for (auto& c : t.conditions) {
        if (!c.Holds(GetInteger(c.parameter))) return false;
    }
    return !t.waitsForExit() || CurrentStateEnded();
}

void Animator::Evaluate() {
    if (states.empty()) return;
    if (current_.empty()) {
        const AnimatorState* first = defaultState.empty() ? &states.front() : FindState(defaultState);
        // An unknown default state falls back to the first in the list.
        Enter(first ? *first : states.front());
        return;
    }
    // This also covers states entered through Play, and keeps a state without a clip current until
    // a later frame.
    if (enteredFrame_ == Time::frameCount()) return;  // one state change per frame
    const AnimatorTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (auto& t : transitions) {
            // Pass 0 considers transitions from any state, pass 1 the others, so the former win
            // wherever they stand in the list.
            if (t.fromAnyState() == (pass == 0) && Applies(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) return;
    // Erased before Enter so that a listener setting the same trigger again keeps it for a later
    // frame.
    if (!taken->trigger.empty()) triggers_.erase(taken->trigger);
    // The lookup cannot return null here, as Applies has already found the target state.
    Enter(*FindState(taken->to));
}

}  // namespace engine
