#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ObjectId.h"

namespace engine {

// Base of everything a Ref can point at (scene objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id_; }
    // Creation order across the whole process; used for stable tie-breaking.
    uint64_t CreationIndex() const { return creationIndex_; }

    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

private:
    ObjectId id_;
    uint64_t creationIndex_;
};

}  // namespace engine
