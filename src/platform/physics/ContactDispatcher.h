#pragma once
#include <vector>

#include "platform/physics/ContactEvent.h"

namespace engine {

// Delivers a step's contact entries to game code, after the step. Solid contacts first, then
// trigger entries, each in order of (first collider's creation, second collider's creation);
// for each pair the side created first hears first. A side's receivers are the enabled
// components of the collider's object, then of its body's object when that is another one.
// Before every single call both colliders are looked up again and must still take part, so a
// callback may destroy objects, disable colliders or add bodies.
class ContactDispatcher {
public:
    static void Deliver(std::vector<ContactEvent>& collisions, const std::vector<ContactEvent>& triggers);

private:
    static void DeliverSide(const ContactEvent& e, bool sideA);
};

}  // namespace engine
