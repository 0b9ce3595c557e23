#pragma once
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/ClipProperty.h"

namespace engine {

// One animated value of a clip: which object (path below the animated object, "" for the
// object itself), which property, and its curve over the clip's time.
struct ClipCurve {
    std::string path{};
    ClipProperty property = ClipProperty::LocalPositionX;
    AnimationCurve curve{};

    bool operator==(const ClipCurve&) const = default;
};

}  // namespace engine
