#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A picture in memory drawn by SDL's software renderer: needs no display and no video
// subsystem. While it lives it is the drawing target and sets the Screen's size to its own.
class OffscreenTarget {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (with the reason in error()) if the surface or renderer could not be made.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // (x, y) from the bottom-left corner, like screen points.
    Pixel PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace engine
