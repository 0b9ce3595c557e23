#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers of data/project.json ("sortingLayers"), drawn first to last.
class SortingLayers {
public:
    static std::vector<std::string> Names();
    // The layer's place in the list. An unknown name sorts as "Default" (one warning per name).
    static int IndexOf(std::string_view name);
};

}  // namespace engine
