#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr int kMinRaster = 8;
constexpr int kMaxRaster = 4096;
constexpr uint64_t kKeepFrames = 300;  // about five seconds unused at 60 frames a second
uint64_t g_nextTextureId = 0;
}  // namespace

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

int TextureCache::RasterSize(float pixels) {
    if (!(pixels > kMinRaster)) return kMinRaster;
    // Big sprites (backgrounds, panels) seldom change size: drawn pixel for pixel they are cheaper.
    if (pixels >= 384) return std::min(static_cast<int>(std::ceil(pixels - 0.01f)), kMaxRaster);
    // Steps of a quarter octave: at most 19% more pixels than needed.
    float steps = std::ceil(4.f * std::log2(pixels / kMinRaster) - 1e-4f);
    int size = static_cast<int>(std::lround(kMinRaster * std::exp2(steps / 4.f)));
    if (size < pixels) size = static_cast<int>(std::ceil(pixels));
    return std::min(size, kMaxRaster);
}

namespace {

// Small 32-bit pictures only: the plain colours are a few pixels, and looking costs nothing then.
void NotePlain(TextureCache::Texture& t, SDL_Surface* surface) {
    constexpr int kMaxPixels = 1024;
    if (surface->format->BytesPerPixel != 4 || surface->w * surface->h > kMaxPixels) return;
    if (SDL_LockSurface(surface) != 0) return;
    const auto* row0 = static_cast<const uint8_t*>(surface->pixels);
    Uint32 first = 0;
    std::memcpy(&first, row0, 4);
    bool plain = true;
    for (int y = 0; y < surface->h && plain; ++y) {
        const uint8_t* row = row0 + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w && plain; ++x) plain = std::memcmp(row + x * 4, &first, 4) == 0;
    }
    SDL_UnlockSurface(surface);
    if (!plain) return;
    t.plain = true;
    SDL_GetRGBA(first, surface->format, &t.plainColor[0], &t.plainColor[1], &t.plainColor[2],
                &t.plainColor[3]);
}

}  // namespace

const TextureCache::Texture* TextureCache::Touch(Entry& e) {
    e.lastUsed = frame_;
    return &e.texture;
}

const TextureCache::Texture* TextureCache::Make(const std::string& key, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) {
        Log::Warning("texture {}: {}", key, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++stats_.texturesMade;
    Entry& e = entries_[key];
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    e.texture = {t, surface->w, surface->h, ++g_nextTextureId};
    NotePlain(e.texture, surface);
    return Touch(e);
}

const TextureCache::Texture* TextureCache::ForSprite(const Sprite& sprite, float pixels) {
    if (!renderer_ || sprite.width <= 0 || sprite.height <= 0) return nullptr;
    if (sprite.source == Sprite::Source::Pixels) {
        std::string key = fmt::format("p{}", sprite.uid);
        if (auto it = entries_.find(key); it != entries_.end()) return Touch(it->second);
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.pixels.data()), sprite.width,
                                               sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        const Texture* t = Make(key, s);
        SDL_FreeSurface(s);
        return t;
    }
    int longest = RasterSize(pixels);
    float scale = static_cast<float>(longest) / std::max(sprite.width, sprite.height);
    int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    std::string key = fmt::format("s{}:{}x{}", sprite.uid, w, h);
    if (auto it = entries_.find(key); it != entries_.end()) return Touch(it->second);
    SDL_RWops* rw = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Log::Warning("sprite {}: rasterising at {}x{} failed: {}", sprite.name, w, h, SDL_GetError());
        return nullptr;
    }
    ++stats_.svgRasterisations;
    const Texture* t = Make(key, s);
    SDL_FreeSurface(s);
    return t;
}

const TextureCache::Texture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : Touch(it->second);
}

const TextureCache::Texture* TextureCache::Insert(const std::string& key, SDL_Surface* surface, Kind kind) {
    if (!renderer_ || !surface) return nullptr;
    if (kind == Kind::Text) ++stats_.textRenders;
    return Make(key, surface);
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    entries_.clear();
}

}  // namespace engine
