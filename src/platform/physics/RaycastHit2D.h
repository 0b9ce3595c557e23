#pragma once
#include "platform/core/Vec2.h"

namespace engine {

class Collider2D;

// One hit of a line or ray cast. The collider pointer is valid until the world changes (the end
// of the calling function at the latest); keep a Ref to it otherwise.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;         // surface normal; opposite the cast direction when the cast starts inside
    float distance = 0;  // from the cast's start
    float fraction = 0;  // of the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
