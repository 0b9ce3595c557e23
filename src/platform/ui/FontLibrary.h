#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts by name ("DejaVuSans", "DejaVuSans-Bold"): NAME.ttf in data/fonts first, then in the
// system's usual font folders. A missing name falls back to DejaVuSans; with no font at all
// text draws nothing and one warning says where fonts were looked for.
class FontLibrary {
public:
    static constexpr const char* kDefault = "DejaVuSans";

    static std::vector<std::filesystem::path> SearchFolders();
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // Open and cached per size (pixels); nullptr if there is no font at all.
    static TTF_Font* Get(std::string_view name, int pixelSize);
    static void Clear();
};

}  // namespace engine
