#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace engine {

// A way out of a state (or of any state). It is taken when all that it asks for holds: its
// trigger is set, every condition holds, and with exitTime the state's clip has ended. One with
// neither trigger nor conditions waits for the clip's end.
struct AnimatorTransition {
    std::string from{};  // "" or "*": any state
    std::string to{};
    std::string trigger{};
    bool exitTime = false;
    // Whether a transition from any state may restart the state it would enter.
    bool toSelf = false;
    std::vector<AnimatorCondition> conditions{};

    bool fromAnyState() const { return from.empty() || from == "*"; }
    bool waitsForExit() const { return exitTime || (trigger.empty() && conditions.empty()); }
    bool operator==(const AnimatorTransition&) const = default;
};

}  // namespace engine
