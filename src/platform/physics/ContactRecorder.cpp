#include "platform/physics/ContactRecorder.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Box2DLink.h"

namespace engine {

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never make solid contacts; their entries come from PhysicsWorld's own pass,
    // which also covers the kinematic and static pairs the engine never pairs up.
    if (a->IsSensor() || b->IsSensor()) return false;
    return !matrix_.Ignores(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    if (!recording_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);

    ContactEvent e;
    e.a = ca;
    e.b = cb;
    e.orderA = ca->CreationIndex();
    e.orderB = cb->CreationIndex();
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = FromB2(wm.points[i]);
        e.separations[i] = wm.separations[i];
    }
    e.normal = FromB2(wm.normal);
    e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
    if (e.orderA > e.orderB) {
        std::swap(e.a, e.b);
        std::swap(e.orderA, e.orderB);
        std::swap(e.velocityA, e.velocityB);
        e.normal = -e.normal;
    }
    began_.push_back(e);
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    // The bouncier surface wins, and slow contacts bounce too (down to a small threshold).
    contact->SetRestitution(
        std::max(contact->GetFixtureA()->GetRestitution(), contact->GetFixtureB()->GetRestitution()));
    contact->SetRestitutionThreshold(bounceThreshold_);
}

}  // namespace engine
