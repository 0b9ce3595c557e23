/*
 * Steers a bug through its rigidbody in FixedUpdate(), in one of two modes chosen by patrolling.
 * On patrol it walks to target, rests there and gets a new target each time swapTime has run out.
 * MoveOut() switches it for good to running away from its last target until it is destroyed. Ball
 * contacts are scored separately, through the CreatureHost.
 */
#include "creatures/Bug.h"

#include <cmath>

#include "creatures/CreatureHost.h"
#include "level/ObjectNames.h"
#include "level/Tags.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(Bug);

using engine::Vec2;

namespace {
Vec2 Normalised(Vec2 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{0, 0};
}
}  // namespace

// Awake rather than Start: the level builder switches the collider off and picks the place in
// the call that creates the bug.
void Bug::Awake() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    ccd = GetComponent<engine::CircleCollider2D>();
    // Creatures draw from a stream of their own, so they shift neither the balls nor the effects.
    engine::Random::CreaturesScope creatures;
    // Drawn once per bug: with the default values the speed lies between 0.1 and 0.2 and stays the
    // same for its whole life.
    speed_ = patrolSpeed + engine::Random::Range(0.0f, patrolVariance);
}

void Bug::Face(Vec2 v) {
    engine::Vec3 s = transform().localScale();
    float sign = v.x < 0 ? -1.0f : (v.x > 0 ? 1.0f : 0.0f);
    // Moving right gives a negative x scale, moving left a positive one. Taking the absolute value
    // first keeps repeated calls from flipping it back, and a purely vertical move keeps the last
    // facing.
    if (sign != 0) transform().SetLocalScale({-std::abs(s.x) * sign, s.y, s.z});
}

void Bug::FixedUpdate() {
    engine::Rigidbody2D* body = rb2d.Get();
    if (!body) return;
    engine::Vec3 p = transform().position();
    if (!patrolling) {
        Vec2 v{p.x - target.x, p.y - target.y};
        // Squared distance, so 36 means 6 units from the last target. leaving_ lets the delayed
        // destruction be ordered only once, and the bug keeps running during that last half
        // second.
        if (v.x * v.x + v.y * v.y > 36 && !leaving_) {
            leaving_ = true;
            engine::Destroy(&gameObject(), 0.5f);
        }
        Face(v);
        Vec2 n = Normalised(v);
        body->SetVelocity({n.x * speed_, n.y * speed_});
        return;
    }
    elapsedTime += engine::Time::fixedDeltaTime();
    if (elapsedTime >= swapTime) {
        elapsedTime = 0;
        engine::Random::CreaturesScope creatures;
        // The same draw as the level builder's BugFlyToNewPlace.
        target = {engine::Random::Range(-2.68f, 2.68f), engine::Random::Range(-4.88f, 4.88f)};
    }
    Vec2 v{target.x - p.x, target.y - p.y};
    // Also squared: arrival counts from about 0.71 units. The collider goes on only here, so a bug
    // created with it off cannot be hit before it first reaches its place.
    if (v.x * v.x + v.y * v.y < 0.5f) {
        body->SetVelocity({0, 0});
        if (engine::CircleCollider2D* c = ccd.Get()) c->SetEnabled(true);
        return;
    }
    Face(v);
    Vec2 n = Normalised(v);
    body->SetVelocity({n.x * speed_, n.y * speed_});
}

void Bug::MoveOut() {
    transform().SetParent(nullptr);
    if (engine::CircleCollider2D* c = ccd.Get()) engine::Destroy(c);
    ccd = nullptr;
    patrolling = false;
}

void Bug::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (o.name.find(ObjectName::Ball) == std::string::npos || o.tag != Tag::Ball) return;
    auto* hit = o.GetComponent<BugTarget>();
    // The count lives on the ball, which can score on two bug contacts. Starting from 0, with
    // score 25, the first gives 25 and the second 50; a third is ignored.
    if (!hit || hit->HitBug1() > 1) return;
    CreatureHost* host = CreatureHost::Get();
    if (host) host->BugHitSound();
    hit->SetHitBug1(hit->HitBug1() + 1);
    if (host) host->CreatureScore(hit->HitBug1() * score, transform().position());
}
