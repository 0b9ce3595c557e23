/*
 * Keeps a rigid body's settings in the component and mirrors them onto its Box2D body while one
 * exists; without one, a setter changes just the stored fields. Reads of velocity and pose prefer
 * the live body and fall back to the fields or the transform. The lifecycle hooks pass the
 * component to PhysicsWorld, which keeps body_, so code here tests that pointer before using it.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Box2DLink.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

HEXPOP_COMPONENT(Rigidbody2D);

namespace {
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
}

Rigidbody2D::~Rigidbody2D() {
    // Normally gone already through OnDisable and OnDestroy.
    if ((body_ || registryIndex_ >= 0) && PhysicsWorld::Alive()) PhysicsWorld::Get().UnregisterBody(this);
}

void Rigidbody2D::Awake() {
    PhysicsWorld::Get().RegisterBody(this);
}
void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().EnableBody(this);
}
void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().DisableBody(this);
}
void Rigidbody2D::OnDestroy() {
    PhysicsWorld::Get().UnregisterBody(this);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!body_) return;
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D recomputes mass from the fixtures when the type changes, which would replace mass_;
    // ApplyMass has to come after SetType to put it back.
    PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    if (body_) PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // Box2D also zeroes the angular velocity when this flag changes, and recomputes the mass data,
    // hence the ApplyMass that follows.
    body_->SetFixedRotation(freeze);
    PhysicsWorld::Get().ApplyMass(*this);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians: a body turning at pi/2 per second reads as 90 here.
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / kRadToDeg);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform().position().xy();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kRadToDeg;
    return transform().rotation().ZDegrees();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without a simulated body the force is dropped, not saved for later. An impulse changes
    // velocity at once (3 on a dynamic body of mass 1.5 adds 2 units per second), while a force
    // acts over the next step. The `true` wakes a sleeping body.
    if (!body_ || !simulated_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !simulated_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Just records the target for the next step, so a second call before then replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    // Box2D clears velocity and pending forces when it puts a body to sleep, so WakeUp later
    // starts it from rest.
    if (body_) body_->SetAwake(false);
}

}  // namespace engine
