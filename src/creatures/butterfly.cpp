/*
 * Flies an object across the play area in a straight line and removes it past the edge or on
 * contact with a ball in flight. Start picks a random height and calls flyTo, which stores the
 * start point, target and time; the Flight coroutine places the object from these while Update
 * checks where it is. Start reads revertButterFly, so the direction has to be set before it runs.
 */
#include "creatures/butterfly.h"

#include <algorithm>
#include <cmath>

#include "creatures/CreatureHost.h"
#include "level/ObjectNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(butterfly);

using engine::Vec3;

namespace {
// It lives while it is over the play area.
constexpr float kEdge = 4;
// The target lies well past the edge, so Update ends the crossing first: from x = 3 towards -15
// the edge at -4 comes after 7 of 18 units, about 0.39 s at speed 1.
constexpr float kCrossing = 18;
}  // namespace

void butterfly::Start() {
    if (CreatureHost* host = CreatureHost::Get()) {
        isPaused = host->Paused();
        arcadeMode = host->ArcadeMode();
    }
    int r = 0;
    {
        engine::Random::CreaturesScope creatures;
        r = engine::Random::Range(-2, 5);
    }
    const Vec3 s = transform().localScale();
    if (revertButterFly == 1) {
        transform().SetPosition({3, static_cast<float>(r), -20});
        flyTo({3 - kCrossing, static_cast<float>(r), 0});
    } else {
        transform().SetLocalScale({-s.x, s.y, s.z});
        transform().SetPosition({-3, static_cast<float>(r), -20});
        flyTo({-3 + kCrossing, static_cast<float>(r), 0});
    }
}

void butterfly::flyTo(Vec3 vector) {
    tempPosition = transform().position();
    targetPrepare = {vector.x, vector.y, tempPosition.z};
    startTime = engine::Time::time();
    // The old flight has to stop first, or two coroutines would move the object from the same
    // fields.
    StopCoroutine(flight_);
    flight_ = StartCoroutine(Flight());
}

engine::Sequence butterfly::Flight() {
    const float k = arcadeMode ? arcadeSpeed : speed;
    for (;;) {
        const Vec3 p = transform().position();
        const Vec3 d = targetPrepare - p;
        // A pause ends the coroutine for good; it takes a new flyTo to move again.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= 1 || isPaused) co_return;
        // Progress comes from the clock, not from counting steps, so a late wake-up does not slow
        // the flight.
        const float u = std::clamp((engine::Time::time() - startTime) * k, 0.f, 1.f);
        transform().SetPosition(tempPosition + (targetPrepare - tempPosition) * u);
        co_await engine::WaitForSeconds(0.02f);
    }
}

void butterfly::Update() {
    const Vec3 p = transform().position();
    if (p.x < -kEdge || p.x > kEdge) {
        engine::Destroy(&gameObject());
        return;
    }
    // A shot ball on its way brushes it away; balls at rest on the board do not.
    CreatureHost* host = CreatureHost::Get();
    if (!host) return;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({p.x, p.y}, radius)) {
        const engine::GameObject& o = c->gameObject();
        if (o.name.starts_with(ObjectName::Ball) && host->BallInFlight(o)) {
            engine::Destroy(&gameObject());
            return;
        }
    }
}
