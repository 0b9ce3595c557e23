#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its own object or
// above it and moves with that body; without one it is static and follows its object's world
// transform (moving a parent moves it, scaling resizes it). Sizes and the offset are in the
// object's local units times its world scale. A disabled collider, or one on an inactive
// object, takes no part in anything: contacts, triggers or queries.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local units.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    PhysicsMaterial2D material() const { return {friction_, bounciness_}; }
    void SetMaterial(PhysicsMaterial2D material);

    // The nearest Rigidbody2D on this object or an ancestor; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The shape in world units, as the transforms are now.
    Shape2D worldShape() const;
    Bounds2D bounds() const { return worldShape().Bounds(); }
    Vec2 worldCenter() const { return worldShape().center; }
    bool OverlapPoint(Vec2 point) const { return worldShape().Contains(point); }

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("isTrigger", &Collider2D::isTrigger_)
            .Field("offset", &Collider2D::offset_)
            .Field("friction", &Collider2D::friction_)
            .Field("bounciness", &Collider2D::bounciness_);
    }

protected:
    // The shape of a collider whose object has its origin at `origin`, its x axis along `axis`
    // and the scale `scale`, all in the frame the shape is wanted in.
    virtual Shape2D MakeShape(Vec2 origin, Vec2 axis, Vec2 scale) const = 0;
    // Size changed: the physics shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactRecorder;
    friend class ContactDispatcher;

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.f;

    // Kept by PhysicsWorld.
    int registryIndex_ = -1;
    bool queued_ = false;        // waiting in the rebuild list
    bool needsRebuild_ = false;  // a setting changed
    bool moved_ = false;         // its transform or one above it changed since the last sync
    b2Fixture* fixture_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body of a static collider
    Vec2 staticAt_;                 // its centre (a trigger's engine body may lag: MoveStatic)
    Ref<Rigidbody2D> body_;         // attachment as of the last sync
    Shape2D built_;                 // the shape in its physics body's frame
    int layer_ = 0;                 // the layer contacts are filtered with
    uint64_t noBodySince_ = 0;      // PhysicsWorld's body epoch when no body was found above it
};

}  // namespace engine
