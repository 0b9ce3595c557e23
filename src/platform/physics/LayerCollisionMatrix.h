#pragma once
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Which pairs of the 32 object layers touch. Every pair touches unless ignored. In
// data/project.json:
//   "collisionMatrix": {"ignore": [["Mesh", "Mesh"], ["Ball", 12]]}
// lists the pairs that never touch, by layer name or number. Solid contacts and trigger
// entries both follow it; queries use their own layer masks instead.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Clear(); }

    void Clear() { rows_.fill(~0u); }
    void Ignore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    // The layers that touch `layer`, as a bit mask.
    uint32_t MaskFor(int layer) const;
    // Replaces the matrix with the file's; bad entries are logged and skipped. `source` names the
    // file in messages.
    void Load(const nlohmann::json& matrix, const char* source);

private:
    std::array<uint32_t, 32> rows_;
};

}  // namespace engine
