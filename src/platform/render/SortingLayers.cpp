/*
 * Reads the layer list from the project settings on each call and turns a layer name into its
 * drawing position. Only the set of names already warned about is kept between calls.
 */
#include "platform/render/SortingLayers.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace engine {

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::string> out;
    const nlohmann::json& settings = Resources::ProjectSettings();
    if (settings.is_object()) {
        auto it = settings.find("sortingLayers");
        if (it != settings.end() && it->is_array()) {
            for (const auto& n : *it) {
                if (n.is_string()) out.push_back(n.get<std::string>());
            }
        }
    }
    if (out.empty()) out.push_back("Default");
    return out;
}

int SortingLayers::IndexOf(std::string_view name) {
    static std::set<std::string, std::less<>> warned;
    const nlohmann::json& settings = Resources::ProjectSettings();
    const nlohmann::json* list = nullptr;
    if (settings.is_object()) {
        auto it = settings.find("sortingLayers");
        if (it != settings.end() && it->is_array()) list = &*it;
    }
    // Stays 0 when the list is missing or has no "Default", so unknown names then share the first
    // place. With Back, Default, Front, an unknown name gives 1.
    int defaultIndex = 0;
    if (list) {
        int i = 0;
        for (const auto& n : *list) {
            if (n.is_string()) {
                const auto& s = n.get_ref<const std::string&>();
                if (s == name) return i;
                if (s == "Default") defaultIndex = i;
            }
            // Entries that are not strings also take a number; sorting needs only the relative
            // order.
            ++i;
        }
    }
    if (name != "Default" && warned.emplace(name).second)
        Log::Warning("sorting layer \"{}\" is not in data/project.json: drawn as \"Default\"", name);
    return defaultIndex;
}

}  // namespace engine
