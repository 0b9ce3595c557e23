#pragma once
#include <string>

namespace engine {

// How a tween runs. ease: "linear", "easeInOutExpo" or "easeInOutBack" (which overshoots both
// ends a little); any other name runs linear with a warning. delay: seconds of game time before
// it starts. local: move in the parent's space instead of the world (MoveTo only).
// onComplete: message sent to the object (GameObject::SendMessage) when the tween ends.
struct TweenOptions {
    std::string ease = "linear";
    float delay = 0;
    bool local = false;
    std::string onComplete{};
};

}  // namespace engine
