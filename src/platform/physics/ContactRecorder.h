#pragma once
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/ContactEvent.h"
#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

// Listens to the physics engine during a step: filters pairs by layer, sets how contacts
// bounce, and copies out the solid contacts that begin. It never calls game code, so nothing
// can change the world while it steps. Triggers are found by PhysicsWorld after the step.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    ContactRecorder(const LayerCollisionMatrix& matrix, const float& bounceThreshold)
        : matrix_(matrix), bounceThreshold_(bounceThreshold) {}

    void StartStep() {
        recording_ = true;
        began_.clear();
    }
    // The contacts that began, in the order they began.
    std::vector<ContactEvent> EndStep() {
        recording_ = false;
        return std::move(began_);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    const LayerCollisionMatrix& matrix_;
    const float& bounceThreshold_;
    bool recording_ = false;
    std::vector<ContactEvent> began_;
};

}  // namespace engine
