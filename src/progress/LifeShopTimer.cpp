/*
 * Picks the text to copy anew each frame, in a fixed order: RefTimer, then the text of the
 * LIFESAddCounter instance, then LivesText(). A timer that appears or goes away later is therefore
 * followed without any registration.
 */
#include "progress/LifeShopTimer.h"

#include "platform/core/TypeRegistry.h"
#include "progress/LIFESAddCounter.h"

HEXPOP_COMPONENT(LifeShopTimer);

void LifeShopTimer::Awake() {
    if (!Me) Me = GetComponent<engine::Text>();
}

void LifeShopTimer::Update() {
    engine::Text* me = Me.Get();
    if (!me) return;
    engine::Text* ref = RefTimer.Get();
    if (!ref) {
        LIFESAddCounter* timer = LIFESAddCounter::instance.Get();
        ref = timer ? timer->text.Get() : nullptr;
    }
    me->text = ref ? ref->text : LIFESAddCounter::LivesText();
}
