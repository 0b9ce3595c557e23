/*
 * Stretches the object's x scale once at start by box_width over referenceSlot, at least 1: 0.5625
 * / 0.46875 gives 1.2.
 */
#include "shooter/BoardWidthFit.h"

#include <algorithm>

#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(BoardWidthFit);

void BoardWidthFit::Start() {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb || referenceSlot <= 0) return;
    float k = std::max(1.f, cb->box_width / referenceSlot);
    engine::Vec3 s = transform().localScale();
    transform().SetLocalScale({s.x * k, s.y, s.z});
}
