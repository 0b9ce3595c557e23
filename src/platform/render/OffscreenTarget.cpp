/*
 * Owns an in-memory RGBA picture and the software renderer that draws into it. The surface is made
 * first, then the renderer on top of it, and Graphics and Screen are told only once both exist.
 * Pixels are read and saved straight from the surface.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    Graphics::SetTarget(renderer_, width_, height_, false, SDL_PIXELFORMAT_RGBA32);
    Screen::Set(width_, height_, Screen::dpi());
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) {
        // A later target may have taken over; only this object's own is cleared, and before its
        // renderer is destroyed.
        if (Graphics::renderer() == renderer_) Graphics::ClearTarget();
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

OffscreenTarget::Pixel OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Surface rows run from the top down: at height 100, y 0 is row 99.
    int row = height_ - 1 - y;
    // Pitch is the row length in bytes and may exceed width times 4.
    const auto* p =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(row) * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (!surface_) {
        if (error) *error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
