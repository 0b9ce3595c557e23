/*
 * Finds font files by name and keeps each one open per pixel size. A request goes from name to
 * path, with the default font standing in for a missing one, then to the cache, and only then to
 * SDL_ttf. Failures return null and are logged once per cause.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

// Keyed by path rather than requested name, so missing fonts that fall back to the default share
// one open font per size.
struct Cache {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> warned;
    ~Cache() { Close(); }
    void Close() {
        for (auto& [key, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
    }
};

Cache& C() {
    static Cache c;
    return c;
}

void WarnOnce(const std::string& key, const std::string& text) {
    // insert reports whether the key was new, so repeated requests stay quiet.
    if (C().warned.insert(key).second) Log::Warning("{}", text);
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::SearchFolders() {
    std::vector<std::filesystem::path> out;
    // Comes first, so a font shipped with the game wins over a system font of the same file name.
    if (!Resources::DataDir().empty()) out.push_back(Resources::DataDir() / "fonts");
    for (const char* d :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
          "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"})
        out.emplace_back(d);
    return out;
}

std::optional<std::filesystem::path> FontLibrary::Find(std::string_view name) {
    // A font is a file name alone: the search folders hold no subfolders of ours.
    if (!Resources::IsDataPath(name) || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string file(name);
    // "Foo" becomes "Foo.ttf". The test is case-sensitive, so "Foo.TTF" becomes "Foo.TTF.ttf".
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".ttf") != 0) file += ".ttf";
    std::error_code ec;
    for (const auto& dir : SearchFolders()) {
        auto p = dir / file;
        // The error code overload keeps an unreadable folder from throwing; it just counts as no
        // match.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// The cache owns the returned font: callers must not close it, nor keep it past Clear.
TTF_Font* FontLibrary::Get(std::string_view name, int pixelSize) {
    if (pixelSize < 1) return nullptr;
    auto path = Find(name);
    if (!path && name != kDefault) {
        WarnOnce(std::string(name), "font \"" + std::string(name) + "\" not found: using " + kDefault);
        path = Find(kDefault);
    }
    if (!path) {
        std::string where;
        for (const auto& d : SearchFolders()) where += (where.empty() ? "" : ", ") + d.string();
        WarnOnce("", std::string("no font to draw text with: put ") + kDefault + ".ttf in one of " + where +
                         " (scripts/install-deps installs it)");
        return nullptr;
    }
    Cache& c = C();
    auto key = std::make_pair(path->string(), pixelSize);
    if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        WarnOnce("init", std::string("cannot start the font renderer: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path->string().c_str(), pixelSize);
    // A failed open is not cached, so each later request tries again, though the warning shows
    // once.
    if (!f) {
        WarnOnce(path->string(), "cannot open font " + path->string() + ": " + TTF_GetError());
        return nullptr;
    }
    c.fonts.emplace(key, f);
    return f;
}

// Forgets the warnings too, so a problem that remains is reported again.
void FontLibrary::Clear() {
    C().Close();
    C().warned.clear();
}

}  // namespace engine
