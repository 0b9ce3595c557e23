/*
 * Finds the data folder, reads and parses the files below it, and keeps templates both as JSON and
 * as built trees. Requests for a template look in memory first, then on disk, and a built template
 * comes from its cached JSON. Scene building reaches the same functions through the AssetSource
 * registered here. A scene and the templates it names can be parsed ahead on another thread by
 * Prefetch, which gathers them in an object of its own, and Adopt then moves them into the cache.
 * Changing the data folder empties the cache, because its template keys are relative to that
 * folder.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Cache {
    fs::path dataDir = "data";
    std::mutex prefetchedLock;  // scene files may be read on the loader's thread
    // Each document is handed out once: ReadJsonFile moves it out and erases the entry, so a
    // second read goes to disk.
    std::map<fs::path, nlohmann::json> prefetchedFiles;
    // Owns the documents LoadTemplateJson returns pointers to; they stay valid until ClearCache.
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> templateJson;
    // An entry with no roots is a template still being built.
    std::map<std::string, BuiltTree, std::less<>> templates;
    nlohmann::json project = nlohmann::json::object();
};
Cache& C() {
    // Built on first use, so it does not depend on the order in which files' statics are
    // initialised.
    static Cache c;
    return c;
}

// Core reads templates and scene files through this; the cache below stays ours.
class CachedAssets final : public AssetSource {
public:
    const nlohmann::json* TemplateJson(std::string_view path) override {
        return Resources::LoadTemplateJson(path);
    }
    GameObject* Template(std::string_view path) override { return Resources::LoadTemplate(path); }
    bool TemplateExists(std::string_view path) override { return Resources::TemplateExists(path); }
    fs::path SceneFile(std::string_view name) override { return Resources::SceneFile(name); }
    nlohmann::json ReadJson(const fs::path& file) override { return Resources::ReadJsonFile(file); }
};

// The initialiser's side effect is the point: it registers the source during static
// initialisation. The source holds no state, so nothing of the cache is touched yet.
const bool g_provided = [] {
    static CachedAssets assets;
    AssetSource::Set(&assets);
    return true;
}();

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 are where char is signed.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

void Resources::SetDataDir(fs::path dir) {
    (void)g_provided;
    C().dataDir = std::move(dir);
    ClearCache();
}

const fs::path& Resources::DataDir() {
    return C().dataDir;
}

// Returns the first candidate holding a project.json, or an empty path. For /opt/game/bin/app the
// order is /opt/game/bin/data, /opt/game/share/hexpop/data, /opt/game/data, /opt/data, /data, then
// the fallbacks.
fs::path Resources::FindDataDir(const fs::path& executable, const std::vector<fs::path>& fallbacks) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(executable, ec);
    // The installed layout comes right after the executable's own folder: an install prefix
    // inside a source tree (or below any folder holding a data/) still plays what it installed.
    std::vector<fs::path> candidates{exe.parent_path() / "data",
                                     exe.parent_path().parent_path() / "share/hexpop/data"};
    for (fs::path d = exe.parent_path().parent_path(); !d.empty(); d = d.parent_path()) {
        candidates.push_back(d / "data");
        // The parent of a root is the root itself, so without the first test the climb would not
        // end there. The second allows five ancestors at most, on top of the two candidates above.
        if (d == d.root_path() || candidates.size() > 6) break;
    }
    candidates.insert(candidates.end(), fallbacks.begin(), fallbacks.end());
    for (auto& c : candidates) {
        if (fs::exists(c / "project.json", ec)) return c;
    }
    return {};
}

bool Resources::ReadLimited(std::istream& in, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    char buf[64 * 1024];
    // The last, short block makes read fail but still leaves a count, so gcount decides whether
    // there is more to append. 150000 bytes arrive as 65536, 65536 and 18928.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        out.append(buf, static_cast<size_t>(in.gcount()));
        // Exactly maxBytes is accepted. Checking after each block means an endless stream is given
        // up at most one buffer past the limit.
        if (out.size() > maxBytes) {
            out.clear();
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }
    if (in.bad()) {
        out.clear();
        error = "cannot be read";
        return false;
    }
    return true;
}

bool Resources::ReadFileLimited(const fs::path& file, size_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    // Checked before opening, since opening a pipe can block until something writes to it.
    fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) {
        error = "no such file";
        return false;
    }
    if (!fs::is_regular_file(st)) {
        error = "not a regular file (a folder, a device or a pipe)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    return ReadLimited(in, maxBytes, out, error);
}

// Judges the text alone, without looking at the disk. Whole components are compared, so "a..b"
// passes while "a/../b" does not.
bool Resources::IsDataPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    fs::path p{std::string(path)};
    for (auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<fs::path> Resources::TextFile(std::string_view path) {
    if (!IsDataPath(path)) return std::nullopt;
    std::string p(path);
    std::error_code ec;
    fs::path direct = DataDir() / (p + ".txt");
    if (fs::is_regular_file(direct, ec)) return direct;
    // Second try with only the first folder in lower case: "Levels/Level_1" becomes
    // "levels/Level_1.txt". A path without a folder has no second try.
    size_t slash = p.find('/');
    if (slash != std::string::npos) {
        fs::path lowered = DataDir() / (Lower(p.substr(0, slash)) + p.substr(slash) + ".txt");
        if (fs::is_regular_file(lowered, ec)) return lowered;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = TextFile(path);
    if (!file) return std::nullopt;
    std::string text, why;
    // Texts are levels and the like: the level reader's own bound.
    if (!ReadFileLimited(*file, 1 << 20, text, why)) {
        Log::Warning("{}: cannot read the file: {}", file->string(), why);
        return std::nullopt;
    }
    return text;
}

nlohmann::json Resources::ReadJsonFile(const fs::path& file) {
    {
        auto& c = C();
        // Held only while the map is searched, so that reading and parsing a file does not keep
        // the other thread waiting.
        std::lock_guard lock(c.prefetchedLock);
        if (auto it = c.prefetchedFiles.find(file); it != c.prefetchedFiles.end()) {
            nlohmann::json doc = std::move(it->second);
            c.prefetchedFiles.erase(it);
            return doc;
        }
    }
    std::string text, why;
    if (!ReadFileLimited(file, kMaxJsonBytes, text, why))
        throw LoadError(file.string() + ": cannot read the file: " + why);
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(file.string() + ": not valid JSON: " + e.what());
    }
}

fs::path Resources::SceneFile(std::string_view name) {
    if (!IsDataPath(name))
        throw LoadError("scene name \"" + std::string(name) + "\" is not a path inside the data folder");
    return DataDir() / "scenes" / (std::string(name) + ".json");
}

// Gives nullptr for a bad path or a missing file, but lets the LoadError of an unreadable or
// malformed one through. Failures are not remembered, so the next call looks at the disk again.
const nlohmann::json* Resources::LoadTemplateJson(std::string_view path) {
    auto& c = C();
    if (auto it = c.templateJson.find(path); it != c.templateJson.end()) return it->second.get();
    if (!IsDataPath(path)) return nullptr;
    fs::path file = DataDir() / "templates" / (std::string(path) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    auto doc = std::make_unique<nlohmann::json>(ReadJsonFile(file));
    const nlohmann::json* raw = doc.get();
    c.templateJson.emplace(std::string(path), std::move(doc));
    return raw;
}

// True means there is an entry or a file, not that the file parses; a template still being built
// counts too.
bool Resources::TemplateExists(std::string_view path) {
    if (C().templates.count(path) || C().templateJson.count(path)) return true;
    if (!IsDataPath(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(DataDir() / "templates" / (std::string(path) + ".json"), ec);
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    auto& c = C();
    if (auto it = c.templates.find(path); it != c.templates.end()) {
        // No roots means the call comes from within this template's own build; nullptr ends the
        // recursion.
        return it->second.roots.empty() ? nullptr : it->second.roots.front();
    }
    std::string key(path);
    // Reserve the entry first: a template whose fields name itself finds it here.
    c.templates.emplace(key, BuiltTree{});
    try {
        const nlohmann::json* doc = LoadTemplateJson(path);
        if (!doc) {
            c.templates.erase(key);
            Log::Warning("template \"{}\" not found in {}", key, (DataDir() / "templates").string());
            return nullptr;
        }
        fs::path file = DataDir() / "templates" / (key + ".json");
        BuiltTree tree = SceneBuilder::Build(*doc, file.string(), true);
        GameObject* root = tree.roots.front();
        // Looked up again by key, since the build may have loaded other templates into the map
        // meanwhile. The root pointer was copied out before the tree is moved.
        c.templates[key] = std::move(tree);
        return root;
    } catch (const std::exception& e) {
        // Without this the empty entry would stay and later calls would get nullptr without trying
        // again or warning.
        c.templates.erase(key);
        Log::Warning("template \"{}\" cannot be loaded: {}", key, e.what());
        return nullptr;
    }
}

void Resources::LoadProjectSettings() {
    fs::path file = DataDir() / "project.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    // Assigned only after a successful read: a malformed file throws and leaves the earlier
    // settings in place, as a missing one does.
    C().project = ReadJsonFile(file);
    if (C().project.contains("layers")) Layers::Load(C().project["layers"], file.string());
}

const nlohmann::json& Resources::ProjectSettings() {
    return C().project;
}

void Resources::ClearCache() {
    C().templates.clear();
    C().templateJson.clear();
    // The lock covers the prefetched files only. The template maps have none, so this, Adopt and
    // the template loaders belong on one thread.
    std::lock_guard lock(C().prefetchedLock);
    C().prefetchedFiles.clear();
}

struct Resources::Prefetched {
    fs::path dataDir;
    std::map<std::string, std::unique_ptr<nlohmann::json>> templates;
    std::map<fs::path, nlohmann::json> files;
};

// May run beside the main thread: the folder comes as an argument, and the only shared state used
// is the locked map inside ReadJsonFile. Whatever cannot be parsed is left out.
std::shared_ptr<Resources::Prefetched> Resources::Prefetch(const fs::path& dataDir, std::string_view scene) {
    auto out = std::make_shared<Prefetched>();
    out->dataDir = dataDir;
    if (!IsDataPath(scene)) return out;
    // Templates are named by plain strings anywhere in a document: those that are files.
    fs::path root = dataDir / "templates";
    std::set<std::string, std::less<>> known;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(ec)) continue;
        fs::path rel = it->path().lexically_relative(root);
        // Named as documents name them: templates/ui/Button.json becomes "ui/Button".
        known.insert(rel.replace_extension().generic_string());
    }
    std::vector<const nlohmann::json*> todo;
    auto parse = [](const fs::path& file) -> std::unique_ptr<nlohmann::json> {
        try {
            return std::make_unique<nlohmann::json>(ReadJsonFile(file));
        } catch (const std::exception&) {
            return nullptr;  // read again, and reported, where it is needed
        }
    };
    fs::path sceneFile = dataDir / "scenes" / (std::string(scene) + ".json");
    if (auto doc = parse(sceneFile)) {
        // Map nodes do not move when others are added, so the pointer stays good during the walk.
        todo.push_back(&out->files.emplace(sceneFile, std::move(*doc)).first->second);
    }
    while (!todo.empty()) {
        const nlohmann::json* j = todo.back();
        todo.pop_back();
        if (j->is_string()) {
            const std::string& name = j->get_ref<const std::string&>();
            // The second test also ends cycles: when A names B and B names A, A is already stored
            // and is skipped.
            if (!known.count(name) || out->templates.count(name) || !IsDataPath(name)) continue;
            auto doc = parse(root / (name + ".json"));
            if (!doc) continue;
            // Moving the unique_ptr below leaves the document where it is, so this pointer
            // survives it.
            todo.push_back(doc.get());
            out->templates.emplace(name, std::move(doc));
        } else if (j->is_structured()) {
            // For an object this visits the values, so a template named only as a key is not
            // found.
            for (const auto& v : *j) todo.push_back(&v);
        }
    }
    return out;
}

size_t Resources::Adopt(std::shared_ptr<Prefetched> parsed) {
    auto& c = C();
    // Documents parsed for a folder that has since been changed are dropped.
    if (!parsed || parsed->dataDir != c.dataDir) return 0;
    size_t n = 0;
    // A template already cached keeps its document, since pointers to it may be in use, and is not
    // counted. Scene files below replace older ones and all count: three templates, one of them
    // cached, and one scene give 3.
    for (auto& [name, doc] : parsed->templates) n += c.templateJson.try_emplace(name, std::move(doc)).second;
    std::lock_guard lock(c.prefetchedLock);
    for (auto& [file, doc] : parsed->files) c.prefetchedFiles.insert_or_assign(file, std::move(doc));
    return n + parsed->files.size();
}

}  // namespace engine
