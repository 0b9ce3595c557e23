/*
 * Finds sprites by name, first among those made at run time, then the two built-in ones, then the
 * files in the data folder's sprites directory. All of it lives in one State, which owns the
 * sprites and hands out plain pointers. Its generation rises whenever such a pointer may have gone
 * stale or a name may lead to another sprite, and Find with a Memo trusts its remembered answer
 * only while that number stands. SVG sprites keep their document and a measured size, while the
 * others keep RGBA pixels.
 */
#include "platform/render/SpriteLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kWhite = "__white";
constexpr const char* kSoftDot = "__soft_dot";

struct State {
    std::unordered_map<std::string, std::unique_ptr<Sprite>> made;   // at run time
    std::unordered_map<std::string, std::unique_ptr<Sprite>> files;  // nullptr: looked for, missing
    std::set<std::string> warned;
    std::filesystem::path filesDir;  // data folder the file sprites came from
    uint64_t nextUid = 0;
    uint64_t generation = 1;  // rises whenever a pointer handed out may have gone stale
};

State& S() {
    static State s;
    return s;
}

// A uid is used up even when loading then fails; the numbers need only be unique, not without
// gaps.
std::unique_ptr<Sprite> NewSprite(std::string name) {
    auto s = std::make_unique<Sprite>();
    s->name = std::move(name);
    s->uid = ++S().nextUid;
    return s;
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An optional JSON file beside the image overrides the defaults. A pixelsPerUnit of zero or less
// is ignored, and a value applied before a later one throws stays applied.
void ReadSidecar(Sprite& s, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    try {
        nlohmann::json j = Resources::ReadJsonFile(file);
        if (j.contains("pixelsPerUnit")) {
            float ppu = j["pixelsPerUnit"].get<float>();
            if (ppu > 0) s.pixelsPerUnit = ppu;
        }
        if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2)
            s.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
    } catch (const std::exception& e) {
        Log::Warning("sprite {}: ignoring {}: {}", s.name, file.string(), e.what());
    }
}

bool MeasureSvgByDrawing(Sprite& s);

bool SurfaceToPixels(SDL_Surface* src, Sprite& s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    s.width = rgba->w;
    s.height = rgba->h;
    s.pixels.resize(static_cast<size_t>(s.width) * s.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < s.height; ++y) {
        // Copied row by row, because the surface's pitch may be larger than width × 4, while the
        // sprite's buffer has no gaps.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + s.width * 4, s.pixels.begin() + static_cast<ptrdiff_t>(y) * s.width * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A plain number, optionally in px, from an attribute of the <svg> tag.
std::optional<float> SvgNumber(std::string_view tag, std::string_view attr, int index = 0) {
    // The leading space keeps "width" from matching inside "stroke-width". It relies on MeasureSvg
    // turning line breaks and tabs into spaces and putting a space before the first attribute.
    std::string key = " " + std::string(attr) + "=";
    size_t at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
    char quote = tag[at];
    size_t end = tag.find(quote, at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string value(tag.substr(at + 1, end - at - 1));
    for (char& ch : value)
        if (ch == ',') ch = ' ';
    std::istringstream in(value);
    float v = 0;
    // Reads on to the number at `index`: for a viewBox of "0 0 64 48", index 2 gives 64 and index
    // 3 gives 48.
    for (int i = 0; i <= index; ++i)
        if (!(in >> v)) return std::nullopt;
    std::string rest;
    if (index == 0 && in >> rest && rest != "px") return std::nullopt;  // other units: let the rasteriser say
    return v;
}

// The SVG's own canvas size: from its width and height (or else its viewBox), as the
// rasteriser reads them; drawing it at full size is the slow way, for anything unusual.
bool MeasureSvg(Sprite& s) {
    size_t open = s.svg.find("<svg");
    size_t close = open == std::string::npos ? open : s.svg.find('>', open);
    if (close != std::string::npos) {
        std::string tag = s.svg.substr(open + 4, close - open - 4);
        for (char& ch : tag)
            if (ch == '\n' || ch == '\t' || ch == '\r') ch = ' ';
        tag = " " + tag;
        auto w = SvgNumber(tag, "width"), h = SvgNumber(tag, "height");
        // Sizes in other units, or only one of them given, the rasteriser reads its own way.
        bool plain = (w && h) ||
                     (tag.find(" width=") == std::string::npos && tag.find(" height=") == std::string::npos);
        if (!w || !h) {
            w = SvgNumber(tag, "viewBox", 2);
            h = SvgNumber(tag, "viewBox", 3);
        }
        // The upper limit keeps the conversion to int in range; a size outside these bounds goes
        // to the drawing fallback.
        if (w && h && *w > 0 && *h > 0 && *w < 1e5f && *h < 1e5f) {
            s.width = static_cast<int>(std::ceil(*w));
            s.height = static_cast<int>(std::ceil(*h));
            // A width of 24.3 gives a canvas of 25 and keeps 24.3 here. When the tag is not plain,
            // the viewBox still supplies the canvas, but the exact size stays 0.
            s.svgWidth = plain ? *w : 0;
            s.svgHeight = plain ? *h : 0;
            return true;
        }
    }
    return MeasureSvgByDrawing(s);
}

// Rasterises the document once just to learn its size and then drops the surface. The stream reads
// straight from s.svg, which must not change until it is closed. The exact size fields keep their
// 0.
bool MeasureSvgByDrawing(Sprite& s) {
    SDL_RWops* rw = SDL_RWFromConstMem(s.svg.data(), static_cast<int>(s.svg.size()));
    SDL_Surface* surf = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surf) return false;
    s.width = surf->w;
    s.height = surf->h;
    SDL_FreeSurface(surf);
    return s.width > 0 && s.height > 0;
}

std::unique_ptr<Sprite> LoadFromFiles(const std::string& name) {
    std::filesystem::path dir = Resources::DataDir() / "sprites";
    std::filesystem::path svgPath = dir / (name + ".svg");
    std::filesystem::path pngPath = dir / (name + ".png");
    auto s = NewSprite(name);
    // An SVG wins over a PNG of the same name. If the SVG is there but unusable, the PNG is not
    // tried.
    if (auto text = ReadFile(svgPath)) {
        s->source = Sprite::Source::Svg;
        s->svg = std::move(*text);
        if (!MeasureSvg(*s)) {
            Log::Warning("sprite {}: {} is not a usable SVG ({})", name, svgPath.string(), SDL_GetError());
            return nullptr;
        }
    } else if (std::filesystem::exists(pngPath)) {
        SDL_Surface* surf = IMG_Load(pngPath.string().c_str());
        bool ok = surf && SurfaceToPixels(surf, *s);
        if (surf) SDL_FreeSurface(surf);
        if (!ok) {
            Log::Warning("sprite {}: {} could not be read ({})", name, pngPath.string(), SDL_GetError());
            return nullptr;
        }
    } else {
        return nullptr;
    }
    ReadSidecar(*s, dir / (name + ".json"));
    return s;
}

// Takes ownership. An earlier sprite made under this name is destroyed here, so pointers to it
// must be looked up again, which the raised generation tells memo holders.
const Sprite* Store(std::unique_ptr<Sprite> s) {
    auto& slot = S().made[s->name];
    slot = std::move(s);
    ++S().generation;  // a made sprite also hides a file's of the same name
    return slot.get();
}

// Sprites read from files belong to the data folder they came from: another folder, other sprites.
void FollowDataDir(State& st) {
    const std::filesystem::path& dir = Resources::DataDir();
    if (st.filesDir.native() == dir.native()) return;
    // The cheap text comparison above settles the usual case. Paths that differ only in spelling,
    // such as a doubled slash, are still equal here, so their sprites are kept and just the
    // spelling is updated.
    if (st.filesDir != dir) {
        st.files.clear();
        st.warned.clear();
        ++st.generation;
    }
    st.filesDir = dir;
}

}  // namespace

const Sprite* SpriteLibrary::Find(std::string_view name) {
    State& st = S();
    std::string key(name);
    if (auto it = st.made.find(key); it != st.made.end()) return it->second.get();
    if (key == kWhite) return White();
    if (key == kSoftDot) return SoftDot();
    FollowDataDir(st);
    auto it = st.files.find(key);
    if (it == st.files.end()) {
        std::unique_ptr<Sprite> loaded = Resources::IsDataPath(key) ? LoadFromFiles(key) : nullptr;
        // A failed load is stored as nullptr too, so a missing sprite does not send every later
        // lookup back to the disk. The generation need not rise, as no earlier answer changes.
        it = st.files.emplace(key, std::move(loaded)).first;
    }
    if (!it->second && st.warned.insert(key).second)
        Log::Warning("sprite \"{}\" not found (looked for {}.svg and {}.png in {})", key, key, key,
                     (Resources::DataDir() / "sprites").string());
    return it->second.get();
}

const Sprite* SpriteLibrary::Find(std::string_view name, Memo& memo) {
    State& st = S();
    // Must come before the comparison: a changed data folder raises the generation and so rejects
    // the memo.
    FollowDataDir(st);
    if (memo.generation == st.generation && memo.name == name) return memo.sprite;
    const Sprite* found = Find(name);
    memo.name = name;
    memo.sprite = found;
    // Read after the lookup, since Find can raise it itself when it makes a built-in sprite for
    // the first time.
    memo.generation = st.generation;
    return found;
}

const Sprite* SpriteLibrary::CreateFromPixels(const std::string& name, int width, int height,
                                              std::vector<uint8_t> rgba, float pixelsPerUnit) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Makes the buffer fit the size exactly. A 2 × 2 sprite needs 16 bytes; given 12, its last
    // pixel becomes transparent, and extra bytes are cut off.
    rgba.resize(static_cast<size_t>(width) * height * 4, 0);
    auto s = NewSprite(name);
    s->source = Sprite::Source::Pixels;
    s->width = width;
    s->height = height;
    s->pixels = std::move(rgba);
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return Store(std::move(s));
}

const Sprite* SpriteLibrary::CreateSolidColor(const std::string& name, Color color, int width, int height,
                                              float pixelsPerUnit) {
    // Channels outside 0..1 are clamped, then rounded to the nearest step: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    std::vector<uint8_t> px;
    px.reserve(static_cast<size_t>(std::max(1, width)) * std::max(1, height) * 4);
    for (int i = 0; i < std::max(1, width) * std::max(1, height); ++i) {
        px.push_back(byte(color.r));
        px.push_back(byte(color.g));
        px.push_back(byte(color.b));
        px.push_back(byte(color.a));
    }
    return CreateFromPixels(name, width, height, std::move(px), pixelsPerUnit);
}

const Sprite* SpriteLibrary::CreateFromSvg(const std::string& name, std::string svgDocument,
                                           float pixelsPerUnit) {
    auto s = NewSprite(name);
    s->source = Sprite::Source::Svg;
    s->svg = std::move(svgDocument);
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Measured before storing, so a bad document leaves an earlier sprite of this name in place.
    if (!MeasureSvg(*s)) {
        Log::Warning("sprite {}: not a usable SVG document", name);
        return nullptr;
    }
    return Store(std::move(s));
}

const Sprite* SpriteLibrary::White() {
    auto& made = S().made;
    if (auto it = made.find(kWhite); it != made.end()) return it->second.get();
    return CreateSolidColor(kWhite, Color::White(), 4, 4);
}

const Sprite* SpriteLibrary::SoftDot() {
    auto& made = S().made;
    if (auto it = made.find(kSoftDot); it != made.end()) return it->second.get();
    // White, opaque in the middle and fading smoothly to nothing at the rim.
    constexpr int n = 64;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1..1, which keeps the dot symmetrical about the middle
            // of an even-sized buffer.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float t = std::clamp(1 - r, 0.f, 1.f);
            // A smooth step whose slope is zero at both ends, so neither the centre nor the rim
            // shows an edge. Halfway out t is 0.5, alpha 0.5 and the byte 128; corners beyond the
            // rim clamp to 0.
            float alpha = t * t * (3 - 2 * t);
            uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    // With as many pixels per unit as the buffer is wide, the dot measures one world unit across.
    return CreateFromPixels(kSoftDot, n, n, std::move(px), static_cast<float>(n));
}

// Drops only what came from files, so the next Find reads the disk again and may warn again.
// Sprites made at run time stay, since nothing here could make them anew. Pointers to file sprites
// are dead after this.
void SpriteLibrary::Clear() {
    State& st = S();
    st.files.clear();
    st.warned.clear();
    ++st.generation;
}

}  // namespace engine
