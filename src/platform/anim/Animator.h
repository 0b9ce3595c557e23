#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

// A state machine over the clips of its object's Animation. It is evaluated once per frame in
// step 6, before clips advance: the first time it enters defaultState (or the first state);
// after that it takes at most one transition per frame. Transitions from any state are
// checked first, then those of the current state, each list in order. Taking a transition
// uses up its trigger; triggers that no transition could take stay set until taken or reset.
//
// In data:
//   {"type": "Animator", "defaultState": "Idle",
//    "states": ["Win", {"name": "Idle", "clip": "Idle"}, {"name": "Throw", "clip": "Throw"}],
//    "transitions": [{"from": "Idle", "to": "Throw", "trigger": "Throw"},
//                    {"from": "Throw", "to": "Idle", "exitTime": true},
//                    {"from": "*", "to": "Win", "trigger": "Win"}]}
// (shapes: see AnimatorFieldTraits.h).
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    // Raised with the state's name each time a state is entered.
    Event<const std::string&> onStateEnter;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(const std::string& name, bool value) { params_[name] = value ? 1 : 0; }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(const std::string& name, int value) { params_[name] = value; }
    int GetInteger(std::string_view name) const;

    // Enters the state now (onStateEnter is raised before this returns), restarting it if it is
    // the current one. Warns and does nothing for an unknown state.
    void Play(const std::string& stateName);
    bool IsInState(std::string_view stateName) const { return !current_.empty() && current_ == stateName; }
    // "" until the first state is entered.
    const std::string& currentState() const { return current_; }
    const AnimatorState* FindState(std::string_view stateName) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("states", &Animator::states)
            .Field("transitions", &Animator::transitions)
            .Field("defaultState", &Animator::defaultState)
            .Message("SetTrigger", &Animator::SetTrigger)
            .Message("ResetTrigger", &Animator::ResetTrigger)
            .Message("Play", &Animator::Play);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Frame step 6 (AnimationSystem).
    void Evaluate();

private:
    bool Applies(const AnimatorTransition& t) const;
    bool CurrentStateEnded() const;
    void Enter(const AnimatorState& state);

    std::string current_;
    uint64_t enteredFrame_ = 0;
    std::map<std::string, int, std::less<>> params_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
