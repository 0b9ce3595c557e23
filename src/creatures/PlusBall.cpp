#include "creatures/PlusBall.h"

#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(PlusBall);

namespace {
// The flight takes 0.3 s: out to the side by 0.15 s, then into the box, coming up from below
// it for the last tenth.
constexpr float kFlightTime = 0.3f;
constexpr float kSwingTime = 0.15f;
constexpr float kRiseTime = 0.2f;
// Markers right of this swing out to it; the others to its mirror.
constexpr float kSwingX = 1;
constexpr float kRiseFromBelow = 1;
}  // namespace

void PlusBall::PlayAnim() {
    StartCoroutine(Fly());
}

engine::Sequence PlusBall::Fly() {
    engine::GameObject* box = engine::GameObject::Find(ObjectName::BoxCatapult);
    const engine::Vec3 start = transform().position();
    const engine::Vec3 goal = box ? box->transform().position() : start;
    const engine::AnimationCurve x{
        {0, start.x}, {kSwingTime, start.x > kSwingX ? kSwingX : -kSwingX}, {kFlightTime, goal.x}};
    const engine::AnimationCurve y{{0, start.y}, {kRiseTime, goal.y - kRiseFromBelow}, {kFlightTime, goal.y}};
    const float t0 = engine::Time::time();
    float t = 0;
    while (t < kFlightTime) {
        t = engine::Time::time() - t0;
        transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
        co_await engine::WaitEndOfFrame();
    }
    LevelData::SetLimitAmount(LevelData::LimitAmount() + 1);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + 1);
    engine::Destroy(&gameObject());
}
