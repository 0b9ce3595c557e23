#pragma once
// Conversions between the engine's types and the physics engine's (physics sources only).
#include <box2d/box2d.h>

#include "platform/core/Vec2.h"
#include "platform/physics/Collider2D.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
// Every fixture carries its collider; fixtures are destroyed before their colliders.
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace engine
