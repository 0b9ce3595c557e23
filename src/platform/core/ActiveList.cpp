#include "platform/core/ActiveList.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

bool ActiveList::Usable(const Component& c) {
    if (c.IsBeingDestroyed() || !c.enabled() || !c.gameObject().activeInHierarchy()) return false;
    // An object marked for destruction takes its whole tree with it at the end of the frame.
    if (Scene::Get().HasMarkedObjects()) {
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            if (t->gameObject().IsBeingDestroyed()) return false;
        }
    }
    return true;
}

void ActiveList::SortInSceneOrder(std::vector<Component*>& items) {
    // Each component's place: the sibling index of every object from its root down, then the
    // component's index on its object, below every child index (an object's own components come
    // before its children's).
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(items.size());
    for (Component* c : items) {
        std::vector<int> key;
        const auto& comps = c->gameObject().components();
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i].get() == c) key.push_back(static_cast<int>(i) - (1 << 30));
        }
        for (const Transform* t = &c->transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

void ActiveList::Add(Component& c) {
    for (auto& m : c.lists_) {
        if (m.list == this) return;
        if (m.list) continue;
        m = {this, static_cast<uint32_t>(items_.size())};
        items_.push_back(&c);
        ++version_;
        return;
    }
}

void ActiveList::Remove(Component& c) {
    for (auto& m : c.lists_) {
        if (m.list != this) continue;
        Component* last = items_.back();
        items_[m.index] = last;
        for (auto& lm : last->lists_) {
            if (lm.list == this) lm.index = m.index;
        }
        items_.pop_back();
        m = {};
        ++version_;
        return;
    }
}

}  // namespace engine
