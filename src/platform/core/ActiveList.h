#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The enabled components of one kind on active objects of the scene, kept as they turn on and
// off (when their OnEnable and OnDisable run), so that a system visiting all of them every frame
// walks a short list instead of the whole scene. The order is not the scene's: a system that
// needs one sorts. A component destroyed this frame stays listed until its OnDisable: check
// Usable.
class ActiveList {
public:
    const std::vector<Component*>& items() const { return items_; }
    // Rises whenever a component joins or leaves.
    uint64_t version() const { return version_; }
    // Listed and not on its way out: what a walk of the scene would visit.
    static bool Usable(const Component& c);
    // Sorts into the order a walk of the scene visits them: parents before children, siblings
    // in order, components of one object in their order.
    static void SortInSceneOrder(std::vector<Component*>& items);

private:
    friend class Component;
    void Add(Component& c);
    void Remove(Component& c);

    std::vector<Component*> items_;
    uint64_t version_ = 0;
};

// The list of T, one per type that keeps one (see Component::ActiveChanged).
template <class T>
ActiveList& ActiveListOf() {
    static ActiveList list;
    return list;
}

}  // namespace engine
