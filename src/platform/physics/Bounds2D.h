#pragma once
#include "platform/core/Vec2.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 center;
    Vec2 extents;  // half the size

    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.f; }
    // Points on the edge are inside.
    bool Contains(Vec2 p) const {
        Vec2 d = p - center;
        return (d.x < 0 ? -d.x : d.x) <= extents.x && (d.y < 0 ? -d.y : d.y) <= extents.y;
    }
    bool Intersects(const Bounds2D& o) const {
        Vec2 d = o.center - center;
        return (d.x < 0 ? -d.x : d.x) <= extents.x + o.extents.x &&
               (d.y < 0 ? -d.y : d.y) <= extents.y + o.extents.y;
    }
};

}  // namespace engine
