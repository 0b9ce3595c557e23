#include "creatures/AutoDestroy.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(AutoDestroy);

void AutoDestroy::OnEnable() {
    // Delayed calls outlive deactivation: one left from an earlier showing would hide this one
    // early.
    CancelInvoke();
    engine::Ref<engine::GameObject> self = &gameObject();
    Invoke(
        [self] {
            if (engine::GameObject* o = self.Get()) o->SetActive(false);
        },
        AutoTime);
}

void AutoDestroy::OnDisable() {
    CancelInvoke();
}
