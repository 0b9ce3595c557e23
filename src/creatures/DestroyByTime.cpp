/*
 * Ends an object's showing, by a timed destruction booked in Start or by hiding it from
 * FixedUpdate.
 */
#include "creatures/DestroyByTime.h"

#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

HEXPOP_COMPONENT(DestroyByTime);

void DestroyByTime::Start() {
    if (!hideObject) engine::Destroy(&gameObject(), destroyTime);
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) return;
    elapsedTime += engine::Time::fixedDeltaTime();
    if (elapsedTime < destroyTime) return;
    // Zeroed before hiding, so the next showing counts from the start.
    elapsedTime = 0;
    gameObject().SetActive(false);
}
