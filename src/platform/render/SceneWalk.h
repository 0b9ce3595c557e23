#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

// Calls f(T&) for every enabled T on an active object of the running scene, parents before
// children and siblings in order: the order the scene file lists them in.
template <class T, class F>
void ForEachActive(GameObject& o, F& f) {
    if (!o.activeInHierarchy() || o.IsBeingDestroyed()) return;
    for (const auto& c : o.components()) {
        if (c->IsBeingDestroyed() || !c->enabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    }
    for (Transform* child : o.transform().children()) ForEachActive<T>(child->gameObject(), f);
}

template <class T, class F>
void ForEachActive(F&& f) {
    std::vector<GameObject*> roots = Scene::Get().roots();
    for (GameObject* r : roots) ForEachActive<T>(*r, f);
}

}  // namespace engine
