#pragma once
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What OnCollisionEnter2D receives. The pointers are valid for the duration of the callback only;
// keep a Ref to anything needed later.
struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Rigidbody2D* otherRigidbody = nullptr;  // the other collider's body; null when it is static
    Collider2D* thisCollider = nullptr;     // the receiving side's collider
    Rigidbody2D* thisRigidbody = nullptr;   // the receiving side's body; null when it is static
    std::vector<ContactPoint2D> contacts;   // normals point from the other collider to this one
    Vec2 relativeVelocity;                  // other body's velocity minus this one's, at impact

    GameObject* gameObject() const;  // the other collider's object
};

}  // namespace engine
