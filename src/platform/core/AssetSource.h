#pragma once
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

// What objects and scenes need from the data folder: template files, built templates and scene
// files. The resource cache sits above core and provides this, so core never reaches the cache
// itself (platform/resources/Resources.h says what each path means).
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The parsed template file, or nullptr if there is none; throws LoadError if it is unusable.
    virtual const nlohmann::json* TemplateJson(std::string_view path) = 0;
    // The template's top object, kept apart from the scene, or nullptr with a logged reason.
    virtual GameObject* Template(std::string_view path) = 0;
    virtual bool TemplateExists(std::string_view path) = 0;
    virtual std::filesystem::path SceneFile(std::string_view name) = 0;
    // Reads and parses a JSON file; throws LoadError naming the file on failure.
    virtual nlohmann::json ReadJson(const std::filesystem::path& file) = 0;

    // The provider registers itself at start-up; Get throws std::logic_error before that.
    static void Set(AssetSource* source);
    static AssetSource& Get();
};

}  // namespace engine
