#pragma once
#include "platform/core/Component.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ForceMode2D.h"

class b2Body;

namespace engine {

// Puts its object, and the colliders on it and below it, under physics. Dynamic bodies follow
// gravity, forces and contacts; kinematic ones move only by their velocity or MovePosition and
// push dynamic ones aside. After each step the body's pose is written to its object's
// transform; moving the transform from game code teleports the body.
//
// While the component is disabled or its object inactive the body does not exist: forces are
// ignored and its colliders take no part. `simulated` off does the same but keeps the body.
// Angles are in degrees, angular velocities in degrees per second.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear and angular damping: the share of velocity lost per second, roughly.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Independent of the colliders' sizes; they only place the centre and spread the inertia.
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    float rotation() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next step, sweeping through what lies between
    // (contacts and triggers on the way); its own velocity is kept for the steps after.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("isKinematic", &Rigidbody2D::isKinematic_)
            .Field("simulated", &Rigidbody2D::simulated_)
            .Field("gravityScale", &Rigidbody2D::gravityScale_)
            .Field("drag", &Rigidbody2D::drag_)
            .Field("angularDrag", &Rigidbody2D::angularDrag_)
            .Field("mass", &Rigidbody2D::mass_)
            .Field("freezeRotation", &Rigidbody2D::freezeRotation_);
    }

private:
    friend class PhysicsWorld;

    bool isKinematic_ = false;
    bool simulated_ = true;
    float gravityScale_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    float mass_ = 1.f;
    bool freezeRotation_ = false;
    Vec2 velocity_;  // kept while there is no body
    float angularVelocity_ = 0;

    // Kept by PhysicsWorld.
    b2Body* body_ = nullptr;
    int registryIndex_ = -1;
    bool massDirty_ = false;
    Vec3 syncedPosition_;  // the transform as physics last left it
    Quat syncedRotation_;
    Vec2 writtenPosition_;  // the body's pose when last written to the transform
    float writtenAngle_ = 0;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0;
};

}  // namespace engine
