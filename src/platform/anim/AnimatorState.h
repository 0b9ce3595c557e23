#pragma once
#include <string>

namespace engine {

// A state of an Animator: entering it plays `clip` on the object's Animation, if given.
struct AnimatorState {
    std::string name{};
    std::string clip{};

    bool operator==(const AnimatorState&) const = default;
};

}  // namespace engine
