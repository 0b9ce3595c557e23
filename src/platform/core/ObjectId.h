#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Generational handle: index into the object table plus the generation the slot had when the
// handle was made. A destroyed object's slot gets a new generation, so old handles read as none.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNone() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

struct ObjectIdHash {
    size_t operator()(ObjectId id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};

}  // namespace engine
