/*
 * Turns recorded contacts into callbacks on components. Deliver sorts the solid contacts in place
 * and drops repeats, then passes each pair to DeliverSide twice, side a first; triggers go out in
 * the order given. DeliverSide lists its receivers before the first call and checks the pair again
 * before each one, because callbacks can change the scene.
 */
#include "platform/physics/ContactDispatcher.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SafeCall.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Holds Refs, not raw pointers, because an earlier callback may destroy a later receiver.
// Components added during delivery are not in the list and miss this event.
void CollectReceivers(const GameObject& o, std::vector<Ref<Component>>& out) {
    for (auto& c : o.components()) {
        if (!c->IsBeingDestroyed()) out.emplace_back(c.get());
    }
}

bool SamePair(const ContactEvent& x, const ContactEvent& y) {
    return x.orderA == y.orderA && x.orderB == y.orderB;
}

}  // namespace

void ContactDispatcher::Deliver(std::vector<ContactEvent>& collisions,
                                const std::vector<ContactEvent>& triggers) {
    // The stable sort keeps repeats of a pair in the order they began, so the erase below keeps
    // the earliest, with its points and velocities.
    std::stable_sort(collisions.begin(), collisions.end(), [](const ContactEvent& x, const ContactEvent& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    });
    // A pair that began, ended and began again within one step enters once.
    collisions.erase(std::unique(collisions.begin(), collisions.end(), SamePair), collisions.end());
    for (const ContactEvent& e : collisions) {
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
    for (const ContactEvent& e : triggers) {
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
}

void ContactDispatcher::DeliverSide(const ContactEvent& e, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
    const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
    PhysicsWorld& world = PhysicsWorld::Get();
    auto live = [&] {
        Collider2D* s = selfRef.Get();
        Collider2D* o = otherRef.Get();
        return s && o && world.TakesPart(*s) && world.TakesPart(*o);
    };
    if (!live()) return;

    std::vector<Ref<Component>> receivers;
    Collider2D* self = selfRef.Get();
    CollectReceivers(self->gameObject(), receivers);
    // A body on the collider's own object is already covered; collecting it again would call its
    // components twice.
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
        CollectReceivers(rb->gameObject(), receivers);

    for (auto& r : receivers) {
        // Losing either collider ends this side, while a dead or disabled receiver is merely
        // skipped.
        if (!live()) return;
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Collider2D* s = selfRef.Get();
        Collider2D* o = otherRef.Get();
        if (e.trigger) {
            SafeCall(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*o); });
            continue;
        }
        Collision2D col;
        col.collider = o;
        col.otherRigidbody = o->attachedRigidbody();
        col.thisCollider = s;
        col.thisRigidbody = s->attachedRigidbody();
        // The stored normal runs from a to b, and the receiver wants it pointing at itself, so
        // side a gets it negated.
        Vec2 normal = sideA ? -e.normal : e.normal;
        for (int i = 0; i < e.pointCount; ++i)
            col.contacts.push_back({e.points[i], normal, e.separations[i]});
        // With a moving at 5 and b at 2 along x, side a sees -3 and side b sees 3.
        col.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        SafeCall(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(col); });
    }
}

}  // namespace engine
