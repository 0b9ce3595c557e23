#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

// Resources by path under the data folder:
//   text      "Levels/1"            -> data/levels/1.txt
//   template  "Prefabs/TargetStar"  -> data/templates/Prefabs/TargetStar.json
//   scene     "game"                -> data/scenes/game.json
// Paths are relative and may not leave the data folder: every kind (texts, templates, scenes,
// sounds, sprites, fonts) passes IsDataPath before it becomes a file name.
class Resources {
public:
    // A relative path that stays inside the folder it is joined to: not empty, no leading "/",
    // no "\\", no NUL byte and no ".." part.
    static bool IsDataPath(std::string_view path);
    // JSON data files (scenes, templates) larger than this are refused unread.
    static constexpr size_t kMaxJsonBytes = 16 << 20;

    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();
    // The data folder next to the executable, else <prefix>/share/hexpop/data for an executable
    // in <prefix>/bin, else one a few levels up (build trees), else the first of `fallbacks`
    // that holds one; empty if none holds a project.json.
    static std::filesystem::path FindDataDir(const std::filesystem::path& executable,
                                             const std::vector<std::filesystem::path>& fallbacks = {});

    // A whole regular file of at most `maxBytes` into `out`: folders, devices and pipes are
    // refused before they are opened, and the limit is checked while reading. False with the
    // reason in `error`.
    static bool ReadFileLimited(const std::filesystem::path& file, size_t maxBytes, std::string& out,
                                std::string& error);
    // The same for a stream that is already open (standard input).
    static bool ReadLimited(std::istream& in, size_t maxBytes, std::string& out, std::string& error);

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::filesystem::path> TextFile(std::string_view path);

    // The template's top object (kept apart from the scene), or nullptr with a logged reason.
    static GameObject* LoadTemplate(std::string_view path);
    static bool TemplateExists(std::string_view path);
    // The parsed template file, or nullptr.
    static const nlohmann::json* LoadTemplateJson(std::string_view path);

    // Reads and parses a JSON file (a regular file of at most kMaxJsonBytes); throws LoadError
    // naming the file on failure.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
    // Throws LoadError for a name that is not a data path ("../../etc/passwd").
    static std::filesystem::path SceneFile(std::string_view name);

    // Loads data/project.json (layers, collision matrix, sorting layers) if present.
    static void LoadProjectSettings();
    static const nlohmann::json& ProjectSettings();

    static void ClearCache();

    // Parsed ahead on another thread (the start parses while the window opens): the scene's
    // file and every template it names, directly or through another template. It touches
    // nothing shared; files that fail are left to be read, and reported, as usual.
    struct Prefetched;
    static std::shared_ptr<Prefetched> Prefetch(const std::filesystem::path& dataDir, std::string_view scene);
    // Hands them to the cache if the data folder is still theirs: ReadJsonFile takes a file's
    // once, and the templates are kept as if LoadTemplateJson had read them. Gives the number
    // of files taken.
    static size_t Adopt(std::shared_ptr<Prefetched> parsed);
};

}  // namespace engine
