/*
 * Circle and Box go through Object to make a named, placed GameObject and return the collider they
 * add to it. That pointer can then be passed to Body or Probe, which attach a rigidbody or a
 * contact recorder to the same object. A collider never passed to Body gets no rigidbody from
 * these helpers.
 */
#pragma once
// Fixture for physics tests: helpers that build static and moving colliders in a fresh scene.
#include <string>

#include "ContactProbe.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace enginetest {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is reached through the class, not one probe, so entries from an earlier test
        // would otherwise still be there.
        ContactProbe::Log().clear();
    }

    static engine::GameObject* Object(const std::string& name, engine::Vec2 at, int layer = 0,
                                      engine::GameObject* parent = nullptr) {
        auto* o = engine::GameObject::Create(name, parent);
        o->transform().SetPosition({at.x, at.y, 0});
        o->SetLayer(layer);
        return o;
    }
    static engine::CircleCollider2D* Circle(const std::string& name, engine::Vec2 at, float radius,
                                            int layer = 0, engine::GameObject* parent = nullptr) {
        auto* c = Object(name, at, layer, parent)->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    static engine::BoxCollider2D* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                      int layer = 0, engine::GameObject* parent = nullptr) {
        auto* b = Object(name, at, layer, parent)->AddComponent<engine::BoxCollider2D>();
        b->SetSize(size);
        return b;
    }
    // A body without gravity unless asked.
    static engine::Rigidbody2D* Body(engine::Component* on, bool kinematic = false, float gravityScale = 0) {
        // Each call adds a component without looking for an existing one, so call this once per
        // object.
        auto* rb = on->gameObject().AddComponent<engine::Rigidbody2D>();
        rb->SetKinematic(kinematic);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    static ContactProbe* Probe(engine::Component* on) {
        return on->gameObject().AddComponent<ContactProbe>();
    }

    // Keeps the order and any duplicates of the input, so tests can compare query results by name;
    // every pointer must be non-null.
    static std::vector<std::string> Names(const std::vector<engine::Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        return out;
    }
};

}  // namespace enginetest
