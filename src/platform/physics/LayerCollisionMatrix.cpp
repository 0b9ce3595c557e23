/*
 * Holds a 32-bit row for each layer, where a set bit means the two layers touch. Ignore edits the
 * rows of both layers, which keeps the table symmetric and lets Ignores read just one. Load resets
 * to everything touching, then applies the listed pairs.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

bool InRange(int layer) {
    return layer >= 0 && layer < 32;
}

// A layer by name or number, or -1.
int LayerOf(const nlohmann::json& j) {
    // Numbers outside 0 to 31 give -1, and so does a fraction such as 2.5, which passes neither
    // type test.
    if (j.is_number_integer()) {
        int l = j.get<int>();
        return InRange(l) ? l : -1;
    }
    if (j.is_string()) return Layers::NameToLayer(j.get<std::string>());
    return -1;
}

}  // namespace

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    if (ignore) {
        // Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    } else {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    }
}

bool LayerCollisionMatrix::Ignores(int a, int b) const {
    // An out-of-range layer counts as touching, in line with the full mask from MaskFor.
    if (!InRange(a) || !InRange(b)) return false;
    return (rows_[a] & (1u << b)) == 0;
}

uint32_t LayerCollisionMatrix::MaskFor(int layer) const {
    return InRange(layer) ? rows_[layer] : ~0u;
}

void LayerCollisionMatrix::Load(const nlohmann::json& matrix, const char* source) {
    Clear();
    if (matrix.is_null() || (matrix.is_object() && matrix.empty())) return;
    // The contains test must come before the lookup, since indexing a const JSON object needs an
    // existing key.
    if (!matrix.is_object() || !matrix.contains("ignore") || !matrix["ignore"].is_array()) {
        Log::Warning(
            "{}: \"collisionMatrix\" must be {{\"ignore\": [[layer, layer], ...]}}; every layer touches",
            source);
        return;
    }
    for (const auto& pair : matrix["ignore"]) {
        // Staying at -1 lets one test below catch both malformed entries and unknown layers.
        int a = -1, b = -1;
        if (pair.is_array() && pair.size() == 2) {
            a = LayerOf(pair[0]);
            b = LayerOf(pair[1]);
        }
        if (a < 0 || b < 0) {
            Log::Warning("{}: collisionMatrix entry {} is not a pair of known layers; skipped", source,
                         pair.dump());
            continue;
        }
        Ignore(a, b, true);
    }
}

}  // namespace engine
