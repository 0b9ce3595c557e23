/*
 * Carries a freed character to its landing point and swaps its falling pose for the one on the
 * ground. Start() hides both poses, and ShowFall() brings up the falling one after a short delay.
 * FixedUpdate() steers towards target until it is close, then sets landed_, which ends the
 * steering and lets onLanded fire only once.
 */
#include "creatures/CharacterFall.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(CharacterFall);

using engine::GameObject;
using engine::Vec2;

void CharacterFall::Start() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    for (GameObject* pose : {character_anim_ground.Get(), character_anim_fall.Get()}) {
        if (!pose) continue;
        // Inactive children are included, so that every renderer of both poses is shifted by layer
        // whatever its state at the start.
        for (engine::Renderer* r : pose->GetComponentsInChildren<engine::Renderer>(true))
            r->sortingOrder += layer;
        pose->SetActive(false);
    }
    StartCoroutine(ShowFall());
}

engine::Sequence CharacterFall::ShowFall() {
    co_await engine::WaitForSeconds(0.2f);
    // A character that lands within the 0.2 s already shows its ground pose, which this must not
    // replace.
    if (!landed_) Show(false);
}

void CharacterFall::Show(bool ground) {
    if (GameObject* g = character_anim_ground.Get()) g->SetActive(ground);
    if (GameObject* f = character_anim_fall.Get()) f->SetActive(!ground);
}

void CharacterFall::SetTarget(Vec2 point) {
    engine::Random::CreaturesScope creatures;
    // Only x is scattered, by up to one unit either way, so characters sent to the same point land
    // side by side at the same height.
    target = {point.x + engine::Random::Range(-1.0f, 1.0f), point.y};
}

void CharacterFall::FixedUpdate() {
    engine::Rigidbody2D* body = rb2d.Get();
    if (!body || landed_) return;
    engine::Vec3 p = transform().position();
    Vec2 v{target.x - p.x, target.y - p.y};
    angle += engine::Time::fixedDeltaTime();
    // Squared distance: landing counts from about 0.32 units. This also keeps len below from being
    // zero in the division.
    if (v.x * v.x + v.y * v.y < 0.1f) {
        body->SetVelocity({0, 0});
        landed_ = true;
        Show(true);
        onLanded.Raise();
        return;
    }
    // angle counts seconds and is used as radians, so the pose sways up to 30 degrees each way,
    // with a full swing taking about 6.3 s.
    if (GameObject* f = character_anim_fall.Get()) f->transform().SetLocalEulerZ(std::sin(angle) * 30.0f);
    engine::Vec3 s = transform().localScale();
    float facing = v.x < 0 ? -1.0f : 1.0f;
    transform().SetLocalScale({-std::abs(s.x) * facing, s.y, s.z});
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    body->SetVelocity({v.x / len * speed, v.y / len * speed});
    Vec2 g = engine::Physics2D::gravity();
    // The velocity is set afresh on each step, so this pull does not build up from one step to the
    // next.
    body->AddForce({g.x * gravityForce, g.y * gravityForce});
}
