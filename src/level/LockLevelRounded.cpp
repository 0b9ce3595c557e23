#include "level/LockLevelRounded.h"

#include <algorithm>
#include <cmath>

#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(LockLevelRounded);

namespace {
// The wheel creaking, on the scene's sound player.
constexpr int kWheelCreak = 6;
// Closer than this (a dot product of the two rotations) the wheel has arrived.
constexpr float kArrived = 0.999999f;
// Clockwise on screen: the axis pointing at the camera.
constexpr engine::Vec3 kClockwise{0, 0, -1};
}  // namespace

void LockLevelRounded::Awake() {
    Instance = this;
}

void LockLevelRounded::Start() {
    Instance = this;
    newRot = engine::Quat::Identity();
    // The wheel picture hangs under the board, so it turns with it; the balls exist by now.
    engine::GameObject* centre = engine::GameObject::FindWithTag(Tag::CenterBall);
    if (wheelSprite.empty() || transform().Find(ObjectName::Wheel)) return;
    engine::GameObject* wheel = engine::GameObject::Create(ObjectName::Wheel);
    auto* sr = wheel->AddComponent<engine::SpriteRenderer>();
    sr->sprite = wheelSprite;
    sr->sortingLayerName = SortingLayer::Background;
    sr->sortingOrder = 1;
    wheel->transform().SetParent(&transform());
    engine::Vec3 at = centre ? centre->transform().position() : transform().position();
    wheel->transform().SetPosition({at.x, at.y, 0});
    wheel->transform().SetLocalRotation(engine::Quat::Identity());
}

void LockLevelRounded::Update() {
    engine::Quat now = transform().rotation();
    if (engine::Quat::Dot(now, newRot) > kArrived) return;
    transform().SetRotation(engine::Quat::Lerp(now, newRot, engine::Time::deltaTime()));
}

float LockLevelRounded::TurnFor(engine::Vec3 launcher, engine::Vec3 pivot, engine::Vec3 ballPos) {
    engine::Vec2 u = launcher.xy() - ballPos.xy();
    engine::Vec2 v = ballPos.xy() - pivot.xy();
    double lengths = static_cast<double>(u.Length()) * static_cast<double>(v.Length());
    float theta = 0;
    if (lengths >= 1e-15) {
        double cosine = std::clamp(static_cast<double>(engine::Vec2::Dot(u, v)) / lengths, -1.0, 1.0);
        theta = static_cast<float>(std::acos(cosine) / engine::Quat::kDeg2Rad) / 4.f;
    }
    // A ball right of the middle turns the wheel the other way.
    return pivot.x < ballPos.x ? -theta : theta;
}

void LockLevelRounded::Rotate(engine::Vec3 /*dir*/, engine::Vec3 ballPos) {
    engine::GameObject* box = engine::GameObject::Find(ObjectName::BoxCatapult);
    engine::Vec3 launcher = box ? box->transform().position() : engine::Vec3{};
    angle = TurnFor(launcher, transform().position(), ballPos);
    newRot = transform().rotation() * engine::Quat::AngleAxis(angle, kClockwise);
    SoundBase::Play(kWheelCreak);
}

float LockLevelRounded::Turned() const {
    return 0.f - transform().rotation().ZDegrees();  // never -0
}
