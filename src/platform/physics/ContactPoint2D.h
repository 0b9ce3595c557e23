#pragma once
#include "platform/core/Vec2.h"

namespace engine {

// One point where two colliders touch, in world units. The normal points from the other
// collider towards the one receiving the callback.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0;  // negative while the shapes overlap
};

}  // namespace engine
