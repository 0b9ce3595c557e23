#pragma once
#include <cstdint>

#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Bounds2D.h"

namespace engine {

// A collider's exact geometry in some frame: a circle, or a box turned so that its x axis is
// `axis`. Queries and trigger tests use these rather than the physics engine's shapes, whose
// boxes carry a thin skin; so a query sees exactly the sizes the scene gives.
struct Shape2D {
    enum class Kind : uint8_t { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center;
    Vec2 axis{1, 0};  // unit x axis of a box; (1, 0) for circles
    float radius = 0;
    Vec2 half;  // half size of a box

    static Shape2D Circle(Vec2 center, float radius);
    static Shape2D Box(Vec2 center, Vec2 half, Vec2 axis = {1, 0});
    // The unit x axis of a rotation seen from the camera (its z part); (1, 0) if degenerate.
    static Vec2 AxisOf(const Quat& rotation);
    // Rotates v by the rotation whose x axis is `axis`.
    static Vec2 Rotate(Vec2 axis, Vec2 v) {
        return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y};
    }

    // A usable shape has a positive, finite size.
    bool Valid() const;
    // This shape turned by `rotation` (a unit x axis) and then moved by `offset`.
    Shape2D Placed(Vec2 offset, Vec2 rotation) const;
    Bounds2D Bounds() const;
    // Touching counts as overlapping.
    bool Contains(Vec2 p) const;
    bool Overlaps(const Shape2D& o) const;
    // The path p + d * t for t in [0, maxT]. On a hit, the first t and the outward normal there.
    // A path starting inside hits at t = 0 with the normal opposite d.
    bool Raycast(Vec2 p, Vec2 d, float maxT, float& t, Vec2& normal) const;

    bool operator==(const Shape2D&) const = default;
};

}  // namespace engine
