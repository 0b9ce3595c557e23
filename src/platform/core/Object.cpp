#include "platform/core/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // index 0 is "none"
    std::vector<uint32_t> free;
    size_t live = 0;
    uint64_t created = 0;
};

// Never destroyed: objects held by other statics (the template cache, the scene) are freed at
// exit after this table would otherwise be gone.
ObjectTable& Table() {
    static ObjectTable* t = new ObjectTable;
    return *t;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    creationIndex_ = ++t.created;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[id_.index];
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(id_.index);
    --t.live;
}

Object* Object::Resolve(ObjectId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
