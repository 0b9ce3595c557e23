#pragma once
// Records the contact callbacks its object receives, and runs an optional reaction.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace enginetest {

class ContactProbe : public engine::Component {
public:
    // Shared by every probe, in the order the callbacks ran: "<receiver> <- <other>".
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    int triggers = 0;
    int collisions = 0;
    std::vector<engine::Collision2D> received;  // pointers inside are only for the test's own scene
    std::function<void(engine::Collider2D&)> onTrigger;
    std::function<void(const engine::Collision2D&)> onCollision;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++triggers;
        Log().push_back(name() + " <- " + other.name());
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++collisions;
        received.push_back(c);
        Log().push_back(name() + " <- " + c.collider->name());
        if (onCollision) onCollision(c);
    }
};

}  // namespace enginetest
