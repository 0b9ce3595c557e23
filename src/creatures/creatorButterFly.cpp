#include "creatures/creatorButterFly.h"

#include "creatures/butterfly.h"
#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(creatorButterFly);

void creatorButterFly::Start() {
    thePrefab = butterFly_hd;
}

void creatorButterFly::createButterFly(int revertButterFly) {
    // Asked before its Start (the spawner's first wait is long, but not for every caller).
    if (thePrefab.empty()) thePrefab = butterFly_hd;
    engine::GameObject* original = thePrefab.Get();
    if (!original) return;
    engine::GameObject* made =
        engine::Instantiate(thePrefab, original->transform().position(), transform().rotation());
    if (auto* b = made->GetComponent<butterfly>()) b->revertButterFly = revertButterFly;
}
