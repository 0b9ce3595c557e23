#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace engine {

// Thrown when game code dereferences a Ref whose target is gone. The frame loop catches it
// around every callback, logs it with the component's name and goes on.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Safe reference: resolves through the object table at each use, reads as none once the
// target has been destroyed. Keep these across frames, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                       // NOLINT
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->GetId() : ObjectId{}) {}  // NOLINT
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& o) : id_(o.Id()) {}  // NOLINT

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    ObjectId Id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_ || (!Get() && !o.Get()); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset() { id_ = {}; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p)
            throw MissingReference(std::string("reference to a destroyed or missing ") + typeid(T).name());
        return p;
    }
    ObjectId id_;
};

}  // namespace engine
