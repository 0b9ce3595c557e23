#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// A notification list. Listeners may add or remove listeners while it is raised; a listener
// registered with an owner is skipped (and dropped) once that owner is destroyed.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& o) : listeners_(o.listeners_), nextId_(o.nextId_) {}
    Event& operator=(const Event& o) {
        listeners_ = o.listeners_;
        nextId_ = o.nextId_;
        return *this;
    }
    ~Event() { *alive_ = false; }

    uint64_t Add(Listener fn, const Object* owner = nullptr) {
        uint64_t id = ++nextId_;
        listeners_.push_back({id, owner ? owner->GetId() : ObjectId{}, owner != nullptr, std::move(fn)});
        return id;
    }
    void Remove(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const Object* owner) {
        ObjectId oid = owner->GetId();
        std::erase_if(listeners_, [oid](const Entry& e) { return e.owned && e.owner == oid; });
    }
    void Clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }

    void Raise(Args... args) {
        std::vector<Entry> snapshot = listeners_;
        // A listener may destroy whatever owns this list: stop touching it then.
        std::shared_ptr<bool> alive = alive_;
        for (auto& e : snapshot) {
            if (!*alive) return;
            if (e.owned && !Object::Resolve(e.owner)) {
                Remove(e.id);
                continue;
            }
            if (!Contains(e.id)) continue;  // removed by an earlier listener
            e.fn(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        bool owned;
        Listener fn;
    };
    bool Contains(uint64_t id) const {
        for (auto& e : listeners_) {
            if (e.id == id) return true;
        }
        return false;
    }
    std::vector<Entry> listeners_;
    uint64_t nextId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
