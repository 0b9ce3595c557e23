#include "platform/render/Graphics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

struct Command {
    enum class Kind : uint8_t { Quad, Triangles } kind = Kind::Quad;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    bool hasSrc = false;
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    bool additive = false;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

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
    bool skipUnchanged = false;
    bool invalid = true;
    TextureCache textures;
    SDL_Color background{0, 0, 0, 255};
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Hasher frameHash;
    Hasher ambientHash;
    bool ambient = false;
    uint64_t lastHash = 0;
    uint64_t lastAmbientHash = 0;
    float ambientInterval = 1.f / 12.f;
    double lastShownAt = -1e9;
    Graphics::Stats stats;
};

State& S() {
    static State s;
    return s;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

}  // namespace

void Graphics::SetTarget(SDL_Renderer* renderer, int width, int height, bool isWindow) {
    State& s = S();
    s.textures.SetRenderer(renderer);
    s.renderer = renderer;
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.isWindow = isWindow;
    s.invalid = true;
}

void Graphics::ClearTarget() {
    State& s = S();
    s.textures.SetRenderer(nullptr);
    s.renderer = nullptr;
    s.isWindow = false;
    s.commands.clear();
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
    s.invalid = true;
}

void Graphics::SetSkipUnchangedFrames(bool skip) {
    S().skipUnchanged = skip;
}

void Graphics::SetAmbient(bool ambient) {
    S().ambient = ambient;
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
    s.ambientHash = {};
    s.ambient = false;
    s.frameHash.Value(s.background);
    s.frameHash.Value(s.width);
    s.frameHash.Value(s.height);
}

void Graphics::DrawTexture(const TextureCache::Texture& texture, const Affine2& toScreen, const Rect& local,
                           Color color, const Rect* uv) {
    State& s = S();
    if (!s.renderer || !texture.texture || color.a <= 0) return;
    Vec2 centre = toScreen.Apply({local.x + local.width / 2, local.y + local.height / 2});
    float w = local.width * toScreen.ScaleX(), h = local.height * toScreen.ScaleY();
    if (!(w > 0.01f && h > 0.01f)) return;
    // Off-screen calls cost nothing to skip; the bounding circle is enough.
    float r = 0.5f * std::sqrt(w * w + h * h);
    if (centre.x + r < 0 || centre.x - r > s.width || centre.y + r < 0 || centre.y - r > s.height) return;

    Command c;
    c.texture = texture.texture;
    if (uv) {
        c.hasSrc = true;
        c.src.x = static_cast<int>(std::lround(uv->x * texture.width));
        c.src.w = std::max(1, static_cast<int>(std::lround(uv->width * texture.width)));
        c.src.h = std::max(1, static_cast<int>(std::lround(uv->height * texture.height)));
        c.src.y = static_cast<int>(std::lround((1 - uv->y - uv->height) * texture.height));
    }
    c.dst = {centre.x - w / 2, (s.height - centre.y) - h / 2, w, h};
    c.angle = -toScreen.AngleDegrees();  // the screen's y points down: clockwise there
    // Drawn pixel for pixel (text, mostly): whole-pixel positions keep it crisp.
    if (!uv && std::fabs(c.angle) < 1e-3 && std::fabs(w - texture.width) < 0.01f &&
        std::fabs(h - texture.height) < 0.01f) {
        c.dst.x = std::round(c.dst.x);
        c.dst.y = std::round(c.dst.y);
    }
    c.flip = toScreen.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    c.color = ToSdl(color);
    s.commands.push_back(c);

    Hasher& hs = s.ambient ? s.ambientHash : s.frameHash;
    hs.Value(c.kind);
    hs.Value(texture.id);
    if (c.hasSrc) hs.Value(c.src);
    hs.Value(c.dst);
    hs.Value(c.angle);
    hs.Value(c.flip);
    hs.Value(c.color);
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
    s.commands.push_back(c);

    Hasher& hs = s.ambient ? s.ambientHash : s.frameHash;
    hs.Value(c.kind);
    hs.Value(texture ? texture->id : 0);
    hs.Value(additive);
    hs.Bytes(s.vertices.data() + c.firstVertex, c.vertexCount * sizeof(SDL_Vertex));
    hs.Bytes(indices.data(), indices.size() * sizeof(int));
}

bool Graphics::EndFrame() {
    State& s = S();
    if (!s.renderer) return false;
    uint64_t hash = s.frameHash.h, ambientHash = s.ambientHash.h;
    bool same = !s.invalid && hash == s.lastHash;
    double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // Ambient motion alone waits for its turn; the change is shown once it comes.
    bool ambientWaits = ambientHash == s.lastAmbientHash || now - s.lastShownAt < s.ambientInterval;
    s.stats.lastCallCount = s.commands.size();
    if (same && ambientWaits && s.skipUnchanged) {
        ++s.stats.framesSkipped;
        s.textures.EndFrame();
        return false;
    }
    s.lastHash = hash;
    s.lastAmbientHash = ambientHash;
    s.lastShownAt = now;
    s.invalid = false;
    SDL_Renderer* r = s.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, s.background.r, s.background.g, s.background.b, s.background.a);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // untextured triangles blend too
    for (const Command& c : s.commands) {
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
    SDL_RenderPresent(r);
    ++s.stats.framesDrawn;
    s.textures.EndFrame();
    return true;
}

}  // namespace engine
