/*
 * Builds the level buttons on request and refreshes them all at start. Buttons are found among the
 * children each time rather than kept in a list, so those already in the scene and those added by
 * Make are treated alike.
 */
#include "progress/CustomLevelMap.h"

#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(CustomLevelMap);

void CustomLevelMap::Start() {
    Validate();
}

void CustomLevelMap::Make() {
    for (int n = 1; n <= howManyLevels; ++n) {
        engine::GameObject* o = engine::Instantiate(prefab, &gameObject());
        // A prefab that yields no object would fail for the other levels too.
        if (!o) return;
        o->name = "Level" + std::to_string(n);
        if (auto* b = o->GetComponent<CustomLevel>()) b->Setup(n);
    }
}

std::vector<engine::Ref<CustomLevel>> CustomLevelMap::Buttons() const {
    std::vector<engine::Ref<CustomLevel>> out;
    for (CustomLevel* b : gameObject().GetComponentsInChildren<CustomLevel>(true)) out.emplace_back(b);
    return out;
}

void CustomLevelMap::Validate() {
    for (auto& b : Buttons())
        if (CustomLevel* c = b.Get()) c->UpdateState();
}

void CustomLevelMap::UnlockAll() {
    for (auto& b : Buttons())
        if (CustomLevel* c = b.Get()) c->Unlock();
}
