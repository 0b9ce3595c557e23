#include "progress/LifeShopTimer.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(LifeShopTimer);

void LifeShopTimer::Awake() {
    if (!Me) Me = GetComponent<engine::Text>();
}

void LifeShopTimer::Update() {
    engine::Text* me = Me.Get();
    engine::Text* ref = RefTimer.Get();
    if (me && ref) me->text = ref->text;
}
