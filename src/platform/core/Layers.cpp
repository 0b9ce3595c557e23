/*
 * Translates between layer names and numbers through one table of 32 strings, built with defaults
 * on first use. Load writes project names over the current table, and ResetDefaults restores the
 * starting one.
 */
#include "platform/core/Layers.h"

#include <nlohmann/json.hpp>

#include "platform/core/LoadError.h"

namespace engine {

std::array<std::string, 32>& Layers::Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// Unnamed slots never match. If two slots share a name, the lower number wins.
int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < 32; ++i) {
        if (!n[i].empty() && n[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[layer] : none;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // With the default names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

// Numbers not mentioned keep their names. {"Ball": 4} replaces "Water", which then looks up as -1.
// The type is tested before the range so that a wrong type raises LoadError and not the JSON
// library's own exception.
void Layers::Load(const nlohmann::json& layers, const std::string& file) {
    if (!layers.is_object()) throw LoadError(file + ": \"layers\" must be an object of name: number");
    for (auto& [name, v] : layers.items()) {
        if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 31)
            throw LoadError(file + ": layer \"" + name + "\" must be a number from 0 to 31");
        Names()[v.get<int>()] = name;
    }
}

void Layers::ResetDefaults() {
    auto& n = Names();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace engine
