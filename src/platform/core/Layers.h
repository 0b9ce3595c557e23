#pragma once
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The 32 object layers by number and name, from the project file ("layers" in data/project.json).
class Layers {
public:
    // -1 if no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // A bit mask of the named layers (unknown names are ignored).
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // {"Default": 0, "Ball": 9, ...}; throws LoadError naming `file` on a bad entry.
    static void Load(const nlohmann::json& layers, const std::string& file);
    static void ResetDefaults();

private:
    static std::array<std::string, 32>& Names();
};

}  // namespace engine
