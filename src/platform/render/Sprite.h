#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

// An image the renderers can draw: an SVG drawn at whatever pixel size the screen needs, or a
// fixed pixel buffer (a PNG file, or pixels made at run time). Owned by SpriteLibrary.
struct Sprite {
    enum class Source { Svg, Pixels };

    std::string name;
    Source source = Source::Pixels;
    // Its own size in pixels: the SVG's canvas, or the buffer's size.
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100;
    // The point the sprite is placed by, 0..1 from its bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};
    std::string svg;  // Source::Svg: the document
    // Source::Svg: the canvas before rounding, as the rasteriser reads it, when its <svg> tag
    // gives it plainly (0 when it does not): what a raster's size is worked out from.
    float svgWidth = 0, svgHeight = 0;
    std::vector<uint8_t> pixels;  // Source::Pixels: RGBA, 8 bits a channel, top row first
    // Unique for every sprite ever made, so caches never mistake a replaced sprite for the old one.
    uint64_t uid = 0;

    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
