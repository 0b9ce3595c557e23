#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace engine {

class Collider2D;

// A contact that began during a step, copied out of the physics engine for delivery after it.
// Side a is the collider created first.
struct ContactEvent {
    bool trigger = false;
    Ref<Collider2D> a, b;
    uint64_t orderA = 0, orderB = 0;  // creation indices of a and b
    int pointCount = 0;
    Vec2 points[2];
    float separations[2] = {0, 0};
    Vec2 normal;  // from a towards b
    Vec2 velocityA, velocityB;
};

}  // namespace engine
