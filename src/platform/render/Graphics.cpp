#include "platform/render/Graphics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

struct Command {
    enum class Kind : uint8_t { Quad, Triangles } kind = Kind::Quad;
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;
    SDL_Rect src{};
    bool hasSrc = false;
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    bool additive = false;
    bool plain = false;  // a plain colour unturned: a filled rectangle of `color`
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    uint64_t signature = 0;  // what the call draws, as hashed for the frame
    uint8_t ambient = 0;     // recorded for ambient motion: its kind (State::ambients) plus one
    SDL_Rect bounds{};       // the pixels it may touch (top-left origin)
};

// What a shown frame drew, call by call: the next frame on a surface that keeps its pixels
// redraws only where the calls differ.
struct Shown {
    uint64_t signature;
    SDL_Rect bounds;
};

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // A pixel more on every side for filtering at the edges.
    int l = static_cast<int>(std::floor(x0)) - 2, t = static_cast<int>(std::floor(y0)) - 2;
    int r = static_cast<int>(std::ceil(x1)) + 2, b = static_cast<int>(std::ceil(y1)) + 2;
    return {l, t, r - l, b - t};
}

// FNV-1a over the frame's calls: equal lists give equal pictures.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};

struct State {
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    bool isWindow = false;
    bool keepsPixels = false;  // a window drawn in software: the last frame's pixels stay
    bool skipUnchanged = false;
    bool invalid = true;
    TextureCache textures;
    SDL_Color background{0, 0, 0, 255};
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Hasher frameHash;
    // Ambient motion by its rate: the first kind at the default interval, then one per rate asked
    // for (the bugs walking beside the board), each waiting for its own turn.
    struct Ambient {
        float rate = 0;  // changes a second asked for; 0: the default interval
        Hasher hash;
        uint64_t lastHash = 0;
        double lastAt = -1e9;  // when it was last shown as it stood
    };
    std::vector<Ambient> ambients{Ambient{}};
    uint8_t ambient = 0;
    uint64_t lastHash = 0;
    float ambientInterval = 1.f / 12.f;
    // The last frame shown, call by call: its ambient calls stand in for the new ones while
    // other motion is drawn and the ambient motion waits for its turn.
    std::vector<Command> shownCommands;
    std::vector<SDL_Vertex> shownVertices;
    std::vector<int> shownIndices;
    std::vector<Shown> shown;  // the last frame shown, when it can be redrawn in part
    // The first calls of the frame that have stayed the same for a while (the backdrop and a
    // settled board, mostly), drawn once into a picture of the target's size and format: a
    // redrawn area copies its pixels from there and draws only the calls after them.
    uint32_t format = 0;  // the target's pixel format; no layer when unknown
    SDL_Texture* layer = nullptr;
    size_t layerCalls = 0;         // the first calls of the frame on screen, as drawn into the layer
    size_t steadyHead = SIZE_MAX;  // the fewest leading calls kept from one frame to the next
    int steadyFrames = 0;          // frames drawn since steadyHead was last reset
    SDL_Color shownBackground{0, 0, 0, 0};
    // Scaled copies reaching past the target's edge, scaled once (see DrawScaledCopy).
    struct Scaled {
        SDL_Texture* texture = nullptr;  // none yet: seen once, drawn by SDL
        uint64_t lastUsed = 0;
        // Every pixel solid (the backdrop): the same pixels in the target's own format, copied
        // row by row when drawn untinted rather than blended pixel by pixel.
        SDL_Texture* solid = nullptr;
        void Drop() {
            if (texture) SDL_DestroyTexture(texture);
            if (solid) SDL_DestroyTexture(solid);
        }
    };
    std::unordered_map<uint64_t, Scaled> scaled;
    uint64_t frame = 0;
    Graphics::Stats stats;
};

constexpr int kSteadyFrames = 30;  // drawn frames the layer's calls must stay the same

State& S() {
    static State s;
    return s;
}

uint8_t Byte(float v) {
    float x = std::clamp(v, 0.f, 1.f) * 255.f;
    if (!(x >= 0.f)) return static_cast<uint8_t>(std::lround(x));  // not a number, as before
    // lround's answer without the call (four a sprite): a float plus a half is exact in double.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

// The map's turn in degrees, as Affine2::AngleDegrees gives it, without atan2 for an unturned one
// (nearly every call): atan2 of a zero over a positive is that zero, its sign kept.
float Degrees(const Affine2& m) {
    if (m.b == 0.f && m.a > 0.f) return m.b * 0.f;
    return m.AngleDegrees();
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Each call of `now` matched to an equal call of `before`, or -1: a run of equal calls at
// either end, then each call of `now` matched to the next equal call of `before` after the
// last match. The calls matched are a common subsequence of both, drawn in the same order.
std::vector<ptrdiff_t> Match(const std::vector<Command>& now, const std::vector<Shown>& before) {
    size_t n = now.size(), m = before.size();
    std::vector<ptrdiff_t> match(n, -1);
    size_t head = 0;
    for (; head < n && head < m && now[head].signature == before[head].signature; ++head)
        match[head] = static_cast<ptrdiff_t>(head);
    size_t tail = 0;
    for (;
         tail < n - head && tail < m - head && now[n - 1 - tail].signature == before[m - 1 - tail].signature;
         ++tail)
        match[n - 1 - tail] = static_cast<ptrdiff_t>(m - 1 - tail);
    std::unordered_map<uint64_t, std::vector<size_t>> at;  // signature: indices in `before`
    for (size_t i = head; i < m - tail; ++i) at[before[i].signature].push_back(i);
    size_t last = head;  // matches go forward only
    for (size_t i = head; i < n - tail; ++i) {
        auto it = at.find(now[i].signature);
        if (it == at.end()) continue;
        auto& list = it->second;
        auto pos = std::lower_bound(list.begin(), list.end(), last);
        if (pos == list.end()) continue;
        match[i] = static_cast<ptrdiff_t>(*pos);
        last = *pos + 1;
    }
    return match;
}

std::vector<SDL_Rect> Reduce(const std::vector<SDL_Rect>& out, int width, int height);

// Rectangles covering every call of `now` and `before` that `match` left out.
std::vector<SDL_Rect> ChangedAreas(const std::vector<Command>& now, const std::vector<Shown>& before,
                                   const std::vector<ptrdiff_t>& match, int width, int height) {
    std::vector<bool> matched(before.size(), false);
    std::vector<SDL_Rect> out;
    for (size_t i = 0; i < now.size(); ++i) {
        if (match[i] >= 0)
            matched[static_cast<size_t>(match[i])] = true;
        else
            out.push_back(now[i].bounds);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!matched[i]) out.push_back(before[i].bounds);
    }
    return Reduce(out, width, height);
}

// The rectangles on the screen, at most eight, merged where it costs least.
std::vector<SDL_Rect> Reduce(const std::vector<SDL_Rect>& out, int width, int height) {
    SDL_Rect screen{0, 0, width, height};
    std::vector<SDL_Rect> on;
    for (const SDL_Rect& r : out) {
        SDL_Rect c;
        if (SDL_IntersectRect(&r, &screen, &c)) on.push_back(c);
    }
    auto area = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
    if (on.size() > 32) {
        // Many (the sparks of a pop): first one rectangle for each part of a 4 x 4 grid over the
        // screen, by their centres, so that the pairwise merging below stays cheap.
        std::vector<SDL_Rect> cell(16, SDL_Rect{0, 0, 0, 0});
        for (const SDL_Rect& r : on) {
            int cx = std::clamp((r.x + r.w / 2) * 4 / std::max(1, width), 0, 3);
            int cy = std::clamp((r.y + r.h / 2) * 4 / std::max(1, height), 0, 3);
            SDL_Rect& u = cell[static_cast<size_t>(cy * 4 + cx)];
            u = Union(u, r);
        }
        on.clear();
        for (const SDL_Rect& u : cell) {
            if (u.w > 0 && u.h > 0) on.push_back(u);
        }
    }
    while (on.size() > 8) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < on.size(); ++i) {
            for (size_t j = i + 1; j < on.size(); ++j) {
                int64_t grow = area(Union(on[i], on[j])) - area(on[i]) - area(on[j]);
                if (grow < best) best = grow, bi = i, bj = j;
            }
        }
        on[bi] = Union(on[bi], on[bj]);
        on.erase(on.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return on;
}

// Whether SDL's software blitter draws a clipped part of the call differently from the whole:
// it maps a clipped scaled (or turned) copy through whole texels of its own, which shifts the
// part's rows and columns against those drawn whole before, a stray line of an edge beside it.
// Small sprites are rasterised a little larger than drawn, so they scale; large ones and text
// are drawn pixel for pixel and clip exactly. A scaled copy neither turned nor mirrored is cut
// from a kept picture of it scaled whole (DrawScaledCopy), which clips exactly too.
bool ClipsUnevenly(const Command& c) {
    if (c.kind != Command::Kind::Quad || !c.texture || c.plain) return false;
    if (std::fabs(c.angle) > 1e-3) return true;
    if (c.flip == SDL_FLIP_NONE) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) != 0) return false;
    float sw = static_cast<float>(c.hasSrc ? c.src.w : tw), sh = static_cast<float>(c.hasSrc ? c.src.h : th);
    return std::fabs(c.dst.w - sw) > 0.01f || std::fabs(c.dst.h - sh) > 0.01f;
}

// Grows each redrawn area over every small call it would cut that ClipsUnevenly, so that those
// are drawn whole, as in a whole frame. Large ones (a backdrop, a window's cover) are left cut:
// drawn pixel for pixel or a plain colour, they clip without a seam.
void TakeInWhole(std::vector<SDL_Rect>& areas, const std::vector<Command>& commands, size_t from, size_t to,
                 int width, int height) {
    constexpr int kSmall = 400;  // pixels on a side: the sprites rasterised larger than drawn
    SDL_Rect screen{0, 0, width, height};
    for (SDL_Rect& a : areas) {
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = from; i < to; ++i) {
                const Command& c = commands[i];
                const SDL_Rect& b = c.bounds;
                if (b.w > kSmall || b.h > kSmall || !SDL_HasIntersection(&a, &b)) continue;
                SDL_Rect u;
                SDL_UnionRect(&a, &b, &u);
                SDL_Rect on;
                if (!SDL_IntersectRect(&u, &screen, &on) || SDL_RectEquals(&on, &a)) continue;
                if (!ClipsUnevenly(c)) continue;
                a = on;
                grew = true;
            }
        }
    }
}

// Areas that overlap are redrawn once: two are merged wherever their union costs no more pixels
// than drawing both (the same area grown over the same sprite from two changes, most often).
// A merged area may cut new sprites, so growing and merging go on until neither changes a thing.
void MergeOverlaps(std::vector<SDL_Rect>& areas, const std::vector<Command>& commands, size_t from, size_t to,
                   int width, int height) {
    auto size = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
    for (bool merged = true; merged;) {
        TakeInWhole(areas, commands, from, to, width, height);
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (!SDL_HasIntersection(&areas[i], &areas[j])) continue;
                SDL_Rect u;
                SDL_UnionRect(&areas[i], &areas[j], &u);
                if (size(u) > size(areas[i]) + size(areas[j])) continue;
                areas[i] = u;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

// Puts the ambient calls of the frame on screen in place of this frame's, in this frame's order,
// so that other motion is drawn without hurrying the ambient motion along. False (nothing
// changed) when the ambient calls are not as many as before: something came or went.
bool HoldAmbient(State& s, uint8_t kind) {
    std::vector<const Command*> before;
    for (const Command& c : s.shownCommands) {
        if (c.ambient == kind) before.push_back(&c);
    }
    size_t count = 0;
    for (const Command& c : s.commands) count += c.ambient == kind ? 1 : 0;
    if (count != before.size()) return false;
    size_t next = 0;
    for (Command& c : s.commands) {
        if (c.ambient != kind) continue;
        c = *before[next++];
        if (c.kind != Command::Kind::Triangles) continue;
        size_t firstVertex = s.vertices.size(), firstIndex = s.indices.size();
        s.vertices.insert(
            s.vertices.end(), s.shownVertices.begin() + static_cast<std::ptrdiff_t>(c.firstVertex),
            s.shownVertices.begin() + static_cast<std::ptrdiff_t>(c.firstVertex + c.vertexCount));
        s.indices.insert(s.indices.end(), s.shownIndices.begin() + static_cast<std::ptrdiff_t>(c.firstIndex),
                         s.shownIndices.begin() + static_cast<std::ptrdiff_t>(c.firstIndex + c.indexCount));
        c.firstVertex = firstVertex;
        c.firstIndex = firstIndex;
    }
    return true;
}

void DrawCommands(State& s, const SDL_Rect* area, size_t from, size_t to);

void DropScaled(State& s) {
    for (auto& [key, e] : s.scaled) e.Drop();
    s.scaled.clear();
}

// Scaled copies not drawn for a few seconds go.
void AgeScaled(State& s) {
    constexpr uint64_t kKeepFrames = 300;
    if (++s.frame % 60 != 0) return;
    for (auto it = s.scaled.begin(); it != s.scaled.end();) {
        if (s.frame - it->second.lastUsed > kKeepFrames) {
            it->second.Drop();
            it = s.scaled.erase(it);
        } else {
            ++it;
        }
    }
}

void DropLayer(State& s) {
    if (s.layer) SDL_DestroyTexture(s.layer);
    s.layer = nullptr;
    s.layerCalls = 0;
    s.steadyHead = SIZE_MAX;
    s.steadyFrames = 0;
}

// Draws the first `calls` calls of the frame into the layer, as a whole frame would draw them.
void BuildLayer(State& s, size_t calls) {
    SDL_Renderer* r = s.renderer;
    if (!s.layer) {
        s.layer = SDL_CreateTexture(r, s.format, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
        if (!s.layer) return;
        SDL_SetTextureBlendMode(s.layer, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(r, s.layer) != 0) {
        DropLayer(s);
        return;
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, s.background.r, s.background.g, s.background.b, s.background.a);
    SDL_RenderClear(r);
    DrawCommands(s, nullptr, 0, calls);
    SDL_SetRenderTarget(r, nullptr);
    s.layerCalls = calls;
}

// Carries the layer over to this frame, whose calls `match` pairs with the frame on screen's.
// Its run now ends at the last of its calls still drawn; where a call of the run came, went or
// changed (a ball popped, landed or fell), the layer is drawn again there from its own calls,
// as long as that is a small part of it. When most of it moved (the board's glide), it keeps
// the calls before the first change. Returns the layer's calls in this frame.
size_t KeepLayer(State& s, const std::vector<ptrdiff_t>& match, size_t head) {
    size_t calls = s.layerCalls, end = 0;
    for (size_t i = 0; i < match.size(); ++i) {
        if (match[i] < 0) continue;
        if (static_cast<size_t>(match[i]) >= calls) break;
        end = i + 1;
    }
    std::vector<bool> stays(calls, false);
    std::vector<SDL_Rect> changed;
    for (size_t i = 0; i < end; ++i) {
        if (match[i] >= 0)
            stays[static_cast<size_t>(match[i])] = true;
        else
            changed.push_back(s.commands[i].bounds);
    }
    for (size_t j = 0; j < calls; ++j) {
        if (!stays[j]) changed.push_back(s.shown[j].bounds);
    }
    s.layerCalls = end;
    if (changed.empty()) return end;
    changed = Reduce(changed, s.width, s.height);
    MergeOverlaps(changed, s.commands, 0, end, s.width, s.height);
    int64_t area = 0;
    for (const SDL_Rect& a : changed) area += static_cast<int64_t>(a.w) * a.h;
    SDL_Renderer* r = s.renderer;
    if (area * 2 > static_cast<int64_t>(s.width) * s.height || SDL_SetRenderTarget(r, s.layer) != 0) {
        s.steadyHead = SIZE_MAX;
        s.steadyFrames = 0;
        s.layerCalls = 0;
        size_t keep = std::min(head, calls);
        if (keep > 0) BuildLayer(s, keep);
        return s.layerCalls;
    }
    for (const SDL_Rect& a : changed) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, s.background.r, s.background.g, s.background.b, s.background.a);
        SDL_RenderSetClipRect(r, &a);
        SDL_RenderFillRect(r, &a);
        DrawCommands(s, &a, 0, end);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    ++s.stats.layerMends;
    return end;
}

// Where a quad lands on the target: its centre, its size and its extent either side of the
// centre. Off-screen calls cost nothing to skip. A turned one is bounded by its turned corners:
// the mirrored copies of the backdrop beside the screen are turned half a circle, and a circle
// around them reached into the screen (drawing them turned is the dearest call there is).
struct Placed {
    bool shown = false;
    Vec2 centre;
    float w = 0, h = 0, ex = 0, ey = 0;
};

Placed Place(const State& s, const Affine2& toScreen, const Rect& local) {
    Placed p;
    p.centre = toScreen.Apply({local.x + local.width / 2, local.y + local.height / 2});
    p.w = local.width * toScreen.ScaleX(), p.h = local.height * toScreen.ScaleY();
    if (!(p.w > 0.01f && p.h > 0.01f)) return p;
    float degrees = Degrees(toScreen), cs = 1, sn = 0;
    if (degrees != 0) {
        double turn = degrees * 3.14159265358979323846 / 180.0;
        cs = static_cast<float>(std::fabs(std::cos(turn)));
        sn = static_cast<float>(std::fabs(std::sin(turn)));
    }
    p.ex = 0.5f * (p.w * cs + p.h * sn) + 1, p.ey = 0.5f * (p.w * sn + p.h * cs) + 1;
    const Vec2& c = p.centre;
    p.shown = !(c.x + p.ex < 0 || c.x - p.ex > s.width || c.y + p.ey < 0 || c.y - p.ey > s.height);
    return p;
}

}  // namespace

void Graphics::SetTarget(SDL_Renderer* renderer, int width, int height, bool isWindow, uint32_t format) {
    State& s = S();
    DropLayer(s);
    DropScaled(s);
    bool sameRenderer = renderer == s.renderer;
    s.textures.SetRenderer(renderer);
    s.renderer = renderer;
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.isWindow = isWindow;
    SDL_RendererInfo info;
    s.keepsPixels = isWindow && renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                    SDL_strcmp(info.name, "software") == 0;
    if (format) {
        s.format = format;
    } else if (!sameRenderer) {
        // A window drawn in software draws into the window's own surface.
        SDL_Window* window = s.keepsPixels ? SDL_RenderGetWindow(renderer) : nullptr;
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        s.format = surface ? surface->format->format : 0;
    }
    s.shown.clear();
    s.shownCommands.clear();
    s.invalid = true;
}

void Graphics::ClearTarget() {
    State& s = S();
    DropLayer(s);
    DropScaled(s);
    s.textures.SetRenderer(nullptr);
    s.renderer = nullptr;
    s.isWindow = false;
    s.commands.clear();
    s.shownCommands.clear();
}

bool Graphics::HasTarget() {
    return S().renderer != nullptr;
}
SDL_Renderer* Graphics::renderer() {
    return S().renderer;
}
int Graphics::width() {
    return S().width;
}
int Graphics::height() {
    return S().height;
}
TextureCache& Graphics::textures() {
    return S().textures;
}
const Graphics::Stats& Graphics::stats() {
    return S().stats;
}

void Graphics::Resize(int width, int height) {
    State& s = S();
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    s.textures.Clear();
    DropLayer(s);
    DropScaled(s);
    s.invalid = true;
}

void Graphics::SetSkipUnchangedFrames(bool skip) {
    S().skipUnchanged = skip;
}

void Graphics::SetAmbient(bool ambient, float rate) {
    State& s = S();
    if (!ambient) {
        s.ambient = 0;
        return;
    }
    rate = std::max(0.f, rate);
    size_t kind = 0;
    while (kind < s.ambients.size() && s.ambients[kind].rate != rate) ++kind;
    if (kind == s.ambients.size()) {
        if (kind >= 255) {
            kind = 0;  // more rates than anyone asks for: the default one
        } else {
            s.ambients.emplace_back();
            s.ambients.back().rate = rate;
        }
    }
    s.ambient = static_cast<uint8_t>(kind + 1);
}

void Graphics::SetAmbientInterval(float seconds) {
    S().ambientInterval = std::max(0.f, seconds);
}

void Graphics::Invalidate() {
    S().invalid = true;
}

void Graphics::BeginFrame(Color background) {
    State& s = S();
    s.commands.clear();
    s.vertices.clear();
    s.indices.clear();
    s.background = ToSdl(background);
    s.frameHash = {};
    for (State::Ambient& a : s.ambients) a.hash = {};
    s.ambient = 0;
    s.frameHash.Value(s.background);
    s.frameHash.Value(s.width);
    s.frameHash.Value(s.height);
}

bool Graphics::OutsideTarget(const Affine2& toScreen, const Rect& local) {
    return !Place(S(), toScreen, local).shown;
}

void Graphics::DrawTexture(const TextureCache::Texture& texture, const Affine2& toScreen, const Rect& local,
                           Color color, const Rect* uv) {
    State& s = S();
    if (!s.renderer || !texture.texture || color.a <= 0) return;
    const Placed placed = Place(s, toScreen, local);
    if (!placed.shown) return;
    Vec2 centre = placed.centre;
    float w = placed.w, h = placed.h, ex = placed.ex, ey = placed.ey;

    Command c;
    c.texture = texture.texture;
    c.textureId = texture.id;
    if (uv) {
        c.hasSrc = true;
        c.src.x = static_cast<int>(std::lround(uv->x * texture.width));
        c.src.w = std::max(1, static_cast<int>(std::lround(uv->width * texture.width)));
        c.src.h = std::max(1, static_cast<int>(std::lround(uv->height * texture.height)));
        c.src.y = static_cast<int>(std::lround((1 - uv->y - uv->height) * texture.height));
    }
    c.dst = {centre.x - w / 2, (s.height - centre.y) - h / 2, w, h};
    c.angle = -Degrees(toScreen);  // the screen's y points down: clockwise there
    // Drawn pixel for pixel (text, mostly): whole-pixel positions keep it crisp.
    if (!uv && std::fabs(c.angle) < 1e-3 && std::fabs(w - texture.width) < 0.01f &&
        std::fabs(h - texture.height) < 0.01f) {
        c.dst.x = std::round(c.dst.x);
        c.dst.y = std::round(c.dst.y);
    }
    c.flip = toScreen.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    c.color = ToSdl(color);
    c.ambient = s.ambient;
    if (texture.plain && std::fabs(c.angle) < 1e-3) {
        // The colour the copy would blend: the texture's, tinted.
        const uint8_t* p = texture.plainColor;
        c.plain = true;
        c.color = {static_cast<uint8_t>(p[0] * c.color.r / 255), static_cast<uint8_t>(p[1] * c.color.g / 255),
                   static_cast<uint8_t>(p[2] * c.color.b / 255),
                   static_cast<uint8_t>(p[3] * c.color.a / 255)};
    }
    s.commands.push_back(c);

    Hasher one;
    one.Value(c.kind);
    one.Value(texture.id);
    if (c.hasSrc) one.Value(c.src);
    if (c.angle == 0) {
        // Unturned, SDL draws it at the whole pixels it truncates the rectangle to: a board
        // gliding a fraction of a pixel a frame draws the same picture until a row crosses one.
        const int whole[4] = {static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                              static_cast<int>(c.dst.h)};
        one.Value(whole);
    } else {
        one.Value(c.dst);
    }
    one.Value(c.angle);
    one.Value(c.flip);
    one.Value(c.color);
    Command& added = s.commands.back();
    added.signature = one.h;
    float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2;
    if (std::fabs(c.angle) <= 1e-3) ex = c.dst.w / 2, ey = c.dst.h / 2;
    added.bounds = Around(cx - ex, cy - ey, cx + ex, cy + ey);
    (s.ambient ? s.ambients[s.ambient - 1].hash : s.frameHash).Value(one.h);
}

void Graphics::DrawTriangles(const TextureCache::Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices, bool additive) {
    State& s = S();
    if (!s.renderer || vertices.empty() || indices.empty()) return;
    Command c;
    c.kind = Command::Kind::Triangles;
    c.texture = texture ? texture->texture : nullptr;
    c.additive = additive;
    c.firstVertex = s.vertices.size();
    c.vertexCount = vertices.size();
    c.firstIndex = s.indices.size();
    c.indexCount = indices.size();
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;  // a bad list draws nothing
    }
    for (const Vertex& v : vertices) {
        SDL_Vertex sv;
        sv.position = {v.position.x, s.height - v.position.y};
        sv.color = ToSdl(v.color);
        sv.tex_coord = {v.uv.x, v.uv.y};
        s.vertices.push_back(sv);
    }
    s.indices.insert(s.indices.end(), indices.begin(), indices.end());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
        const SDL_FPoint& p = s.vertices[i].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    c.bounds = Around(x0, y0, x1, y1);

    Hasher one;
    one.Value(c.kind);
    one.Value(texture ? texture->id : 0);
    one.Value(additive);
    one.Bytes(s.vertices.data() + c.firstVertex, c.vertexCount * sizeof(SDL_Vertex));
    one.Bytes(indices.data(), indices.size() * sizeof(int));
    c.signature = one.h;
    c.ambient = s.ambient;
    s.commands.push_back(c);
    (s.ambient ? s.ambients[s.ambient - 1].hash : s.frameHash).Value(one.h);
}

bool Graphics::EndFrame() {
    State& s = S();
    if (!s.renderer) return false;
    s.textures.FinishRasters();  // the pixels of sprites rasterised on other threads
    uint64_t hash = s.frameHash.h;
    bool same = !s.invalid && hash == s.lastHash;
    double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // Ambient motion waits for its turn, at its own rate, however often other motion is drawn.
    // A rate asked for is met give or take a tenth: 30 a second is every other frame at 60.
    bool ambientWaits = true;  // no ambient kind changed and is due
    for (State::Ambient& a : s.ambients) {
        bool changed = s.invalid || a.hash.h != a.lastHash;
        float interval = a.rate > 0 ? 0.9f / a.rate : s.ambientInterval;
        if (changed && now - a.lastAt >= interval) ambientWaits = false;
    }
    s.stats.lastCallCount = s.commands.size();
    if (same && ambientWaits && s.skipUnchanged) {
        ++s.stats.framesSkipped;
        s.textures.EndFrame();
        return false;
    }
    s.lastHash = hash;
    for (size_t k = 0; k < s.ambients.size(); ++k) {
        State::Ambient& a = s.ambients[k];
        bool changed = s.invalid || a.hash.h != a.lastHash;
        float interval = a.rate > 0 ? 0.9f / a.rate : s.ambientInterval;
        bool due = now - a.lastAt >= interval;
        if (changed && !due && s.skipUnchanged && !s.invalid && HoldAmbient(s, static_cast<uint8_t>(k + 1))) {
            // Drawn with this kind's calls of the frame on screen: the hash stays theirs.
        } else {
            a.lastHash = a.hash.h;
            if (changed) a.lastAt = now;
        }
    }

    // On a surface that keeps its pixels, only the calls that differ from the last frame's are
    // drawn again, with everything else that touches the same pixels. The calls common to both
    // frames, in the same order, paint every other pixel as they did.
    std::vector<SDL_Rect> dirty;
    bool partial = false;
    int64_t dirtyArea = 0;
    bool sameBackground = std::memcmp(&s.background, &s.shownBackground, sizeof s.background) == 0;
    bool comparable = s.keepsPixels && !s.invalid && !s.shown.empty() && sameBackground;
    size_t head = 0;  // leading calls the same as the last frame's
    if (comparable) {
        while (head < s.commands.size() && head < s.shown.size() &&
               s.commands[head].signature == s.shown[head].signature)
            ++head;
    }
    std::vector<ptrdiff_t> match;
    if (comparable) match = Match(s.commands, s.shown);
    if (s.layerCalls > 0) s.layerCalls = comparable ? KeepLayer(s, match, head) : 0;
    size_t from = s.layerCalls;
    if (comparable) {
        dirty = ChangedAreas(s.commands, s.shown, match, s.width, s.height);
        MergeOverlaps(dirty, s.commands, from, s.commands.size(), s.width, s.height);
        for (const SDL_Rect& d : dirty) dirtyArea += static_cast<int64_t>(d.w) * d.h;
        // Past half the window a whole redraw costs about the same.
        partial = dirtyArea * 2 < static_cast<int64_t>(s.width) * s.height;
    }
    s.shown.clear();
    s.shownBackground = s.background;
    if (s.keepsPixels) {
        s.shown.reserve(s.commands.size());
        for (const Command& c : s.commands) s.shown.push_back({c.signature, c.bounds});
    }
    s.invalid = false;
    SDL_Renderer* r = s.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, s.background.r, s.background.g, s.background.b, s.background.a);
    if (partial) {
        for (const SDL_Rect& area : dirty) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, s.background.r, s.background.g, s.background.b, s.background.a);
            SDL_RenderSetClipRect(r, &area);
            if (from > 0)
                SDL_RenderCopy(r, s.layer, &area, &area);
            else
                SDL_RenderFillRect(r, &area);
            DrawCommands(s, &area, from, s.commands.size());
        }
        SDL_RenderSetClipRect(r, nullptr);
    } else {
        if (from > 0)
            SDL_RenderCopy(r, s.layer, nullptr, nullptr);
        else
            SDL_RenderClear(r);
        DrawCommands(s, nullptr, from, s.commands.size());
    }
    // Once the leading calls have stayed the same for a while, they go into the layer (anew
    // when more of them have).
    if (s.keepsPixels && s.format) {
        if (!comparable || head == 0) {
            s.steadyHead = SIZE_MAX;  // all changed: count again from here
            s.steadyFrames = 0;
        } else if (s.steadyHead = std::min(s.steadyHead, head); ++s.steadyFrames >= kSteadyFrames) {
            if (s.steadyHead > s.layerCalls && s.steadyHead <= s.commands.size()) BuildLayer(s, s.steadyHead);
            s.steadyHead = SIZE_MAX;
            s.steadyFrames = 0;
        }
    }
    // A window drawn in software gets only the areas drawn again: SDL would hand the X server
    // (or the compositor) every pixel of the window each frame.
    SDL_Window* window = partial ? SDL_RenderGetWindow(r) : nullptr;
    if (window && SDL_RenderFlush(r) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, dirty.data(), static_cast<int>(dirty.size())) == 0) {
        s.stats.pixelsPresented += static_cast<uint64_t>(dirtyArea);
    } else {
        SDL_RenderPresent(r);
        s.stats.pixelsPresented += static_cast<uint64_t>(s.width) * static_cast<uint64_t>(s.height);
    }
    ++s.stats.framesDrawn;
    if (partial) ++s.stats.framesDrawnInPart;
    if (from > 0) ++s.stats.framesFromLayer;
    // Kept for the next frame's ambient calls; the next frame starts from empty lists anyway.
    s.shownCommands.swap(s.commands);
    s.shownVertices.swap(s.vertices);
    s.shownIndices.swap(s.indices);
    AgeScaled(s);
    s.stats.pixelsDrawn +=
        static_cast<uint64_t>(partial ? dirtyArea : static_cast<int64_t>(s.width) * s.height);
    s.textures.EndFrame();
    return true;
}

namespace {

// SDL's software blitter clips a scaled copy through whole source texels: a small texture
// stretched over a large quad (a plain colour's 4x4 white under a window's cover), clipped to
// a small area, rounds to no texel at all and draws nothing there. Such a part is drawn as two
// triangles over the area instead, with the exact texture coordinates of that part. False when
// the plain copy is sound.
bool DrawStretchedPart(SDL_Renderer* r, const Command& c, const SDL_Rect& area) {
    if (std::fabs(c.angle) > 1e-3 || !c.texture) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    SDL_Rect src = c.hasSrc ? c.src : SDL_Rect{0, 0, tw, th};
    if (src.w <= 0 || src.h <= 0) return false;
    float mx = c.dst.w / static_cast<float>(src.w), my = c.dst.h / static_cast<float>(src.h);
    float x0 = std::max(c.dst.x, static_cast<float>(area.x)),
          y0 = std::max(c.dst.y, static_cast<float>(area.y));
    float x1 = std::min(c.dst.x + c.dst.w, static_cast<float>(area.x + area.w));
    float y1 = std::min(c.dst.y + c.dst.h, static_cast<float>(area.y + area.h));
    if (x1 <= x0 || y1 <= y0) return true;  // none of it inside
    // Two whole texels across the clipped part are enough for the blitter.
    if ((x1 - x0) / mx >= 2 && (y1 - y0) / my >= 2) return false;
    auto u = [&](float x) {
        float t = (x - c.dst.x) / mx;
        return (src.x + ((c.flip & SDL_FLIP_HORIZONTAL) ? src.w - t : t)) / static_cast<float>(tw);
    };
    auto v = [&](float y) {
        float t = (y - c.dst.y) / my;
        return (src.y + ((c.flip & SDL_FLIP_VERTICAL) ? src.h - t : t)) / static_cast<float>(th);
    };
    SDL_Vertex corner[4];
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) corner[i] = {{xs[i], ys[i]}, c.color, {u(xs[i]), v(ys[i])}};
    const int index[6] = {0, 1, 2, 2, 3, 0};
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_RenderGeometry(r, c.texture, corner, 4, index, 6);
    return true;
}

// Whether every pixel of the target, a kept copy just drawn of w x h, is solid.
bool Opaque(SDL_Renderer* r, int w, int h) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return false;
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xff; });
}

// A scaled copy, neither turned nor mirrored, that reaches past the target's edge or is cut by
// the area drawn. SDL's software renderer scales the first kind into a picture of the copy's
// whole size before blitting it, every time, however little of it is drawn (the backdrop is a
// little larger than the screen); and it scales a clipped part through whole texels of its
// own, off by a row or a column from the copy drawn whole (balls cut by a redrawn area). The
// copy scaled whole is kept here and blitted unscaled, which is what SDL does in the first
// case and draws whole in the second, so the pixels are those of the whole copy either way.
// False when the call is none of these.
bool DrawScaledCopy(State& s, const Command& c, const SDL_Rect* area) {
    if (!c.texture || c.plain || std::fabs(c.angle) > 1e-3 || c.flip != SDL_FLIP_NONE) return false;
    // The whole pixels SDL makes of the rectangle.
    SDL_Rect to{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                static_cast<int>(c.dst.h)};
    if (to.w <= 0 || to.h <= 0) return false;
    auto inside = [&](int x, int y, int w, int h) {
        return to.x >= x && to.y >= y && to.x + to.w <= x + w && to.y + to.h <= y + h;
    };
    // Drawn whole inside the target, SDL scales and blends in one pass, per pixel; a copy kept
    // scaled blends unscaled, several times faster (a moving board's balls, frame after frame).
    // So it is kept once it is asked for a second time: sizes that change every frame (a pop's
    // growth) are left to SDL.
    bool whole = inside(0, 0, s.width, s.height) && (!area || inside(area->x, area->y, area->w, area->h));
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, &format, nullptr, &tw, &th) != 0) return false;
    SDL_Rect from = c.hasSrc ? c.src : SDL_Rect{0, 0, tw, th};
    if (from.w == to.w && from.h == to.h) return false;  // not scaled: SDL clips it exactly
    Hasher key;
    key.Value(c.textureId);
    key.Value(from);
    key.Value(to.w);
    key.Value(to.h);
    auto [at, added] = s.scaled.try_emplace(key.h);
    State::Scaled& e = at->second;
    e.lastUsed = s.frame;
    if (whole && !e.texture && added) return false;
    SDL_Renderer* r = s.renderer;
    if (!e.texture) {
        e.texture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, to.w, to.h);
        if (!e.texture) {
            s.scaled.erase(key.h);
            return false;
        }
        SDL_Texture* target = SDL_GetRenderTarget(r);
        SDL_Rect clip{};
        bool clipped = SDL_RenderIsClipEnabled(r);
        if (clipped) SDL_RenderGetClipRect(r, &clip);
        SDL_SetRenderTarget(r, e.texture);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderCopy(r, c.texture, &from, nullptr);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        if (s.format && Opaque(r, to.w, to.h)) {
            e.solid = SDL_CreateTexture(r, s.format, SDL_TEXTUREACCESS_TARGET, to.w, to.h);
            if (e.solid && SDL_SetRenderTarget(r, e.solid) == 0) {
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(r, e.texture, nullptr, nullptr);
                SDL_SetTextureBlendMode(e.solid, SDL_BLENDMODE_NONE);
            }
        }
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    }
    e.lastUsed = s.frame;
    // Blending a solid pixel untinted puts that pixel down: a copy in the target's format does
    // the same for less (the backdrop under every redrawn area).
    if (e.solid && c.color.r == 255 && c.color.g == 255 && c.color.b == 255 && c.color.a == 255) {
        SDL_RenderCopy(r, e.solid, nullptr, &to);
        return true;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(e.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(e.texture, c.color.a);
    SDL_RenderCopy(r, e.texture, nullptr, &to);
    return true;
}

void DrawCommands(State& s, const SDL_Rect* area, size_t from, size_t to) {
    SDL_Renderer* r = s.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // untextured triangles blend too
    for (size_t i = from; i < to; ++i) {
        const Command& c = s.commands[i];
        if (area && !SDL_HasIntersection(&c.bounds, area)) continue;
        if (c.plain) {
            // Pixel for pixel what the scaled copy blends, without the copy: SDL scales a copy
            // that reaches past the target's edge into a picture of its whole size first (the
            // dimming cover and the bars beside the screen, several million pixels a frame).
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(r, &c.dst);
            continue;
        }
        if (c.kind == Command::Kind::Quad && DrawScaledCopy(s, c, area)) continue;
        if (area && c.kind == Command::Kind::Quad && DrawStretchedPart(r, c, *area)) continue;
        if (c.texture) {
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
        }
        if (c.kind == Command::Kind::Quad) {
            SDL_RenderCopyExF(r, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle, nullptr, c.flip);
        } else {
            SDL_BlendMode mode = c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, mode);
            } else {
                SDL_SetRenderDrawBlendMode(r, mode);
            }
            SDL_RenderGeometry(r, c.texture, s.vertices.data() + c.firstVertex,
                               static_cast<int>(c.vertexCount), s.indices.data() + c.firstIndex,
                               static_cast<int>(c.indexCount));
            if (c.additive) {
                if (c.texture)
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                else
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            }
        }
    }
}

}  // namespace
}  // namespace engine
