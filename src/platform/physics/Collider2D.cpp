/*
 * Ties a collider component to PhysicsWorld: enabling registers it, disabling removes it, and a
 * setter that really changes a value asks for a rebuild through ShapeChanged. A registryIndex_ of
 * 0 or more means it is registered. The world shape is computed from the live transforms on each
 * call.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally gone already through OnDisable; this covers objects dropped without it.
    if (registryIndex_ >= 0 && PhysicsWorld::Alive()) PhysicsWorld::Get().RemoveCollider(this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

void Collider2D::ShapeChanged() {
    // While unregistered, a changed setting is only stored.
    if (registryIndex_ >= 0) PhysicsWorld::Get().ColliderChanged(this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    ShapeChanged();
}

// Each setter compares for itself, so assigning an equal material causes no rebuild.
void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    SetFriction(material.friction);
    SetBounciness(material.bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent. The walk
    // ignores body_, which may be out of date until the next sync.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb;
    }
    return nullptr;
}

Shape2D Collider2D::worldShape() const {
    const Transform& t = transform();
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    return MakeShape({p.x, p.y}, Shape2D::AxisOf(t.rotation()), {s.x, s.y});
}

GameObject* Collision2D::gameObject() const {
    // A default-built Collision2D has no collider, hence the null check.
    return collider ? &collider->gameObject() : nullptr;
}

}  // namespace engine
