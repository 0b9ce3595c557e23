/*
 * Renders text once, in white, into a texture cached under a key of what shapes its pixels, then
 * draws that texture in the wanted colour. DrawUI turns the font size into pixels, lets FittedSize
 * shrink it and looks the key up; only on a miss does RenderBlock wrap, measure and compose the
 * lines. The block is as wide as its longest line, so the alignment is used twice: for the lines
 * within the block, then for the block within the rectangle.
 */
#include "platform/ui/Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/ui/FontLibrary.h"

namespace engine {

HEXPOP_COMPONENT(Text);

namespace {

// Gives 0 for an empty string and also when measuring fails, so such a line counts as fitting.
int Width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap; a word longer than the width keeps a line to itself.
void WrapLine(TTF_Font* f, const std::string& line, int width, std::vector<std::string>& out) {
    // A width of 0 turns wrapping off. An empty line is pushed here too, so blank lines keep their
    // row.
    if (width <= 0 || Width(f, line) <= width) {
        out.push_back(line);
        return;
    }
    std::string current;
    size_t i = 0;
    while (i < line.size()) {
        size_t sp = line.find(' ', i);
        std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = current.empty() ? word : current + " " + word;
        // The test for an empty current keeps an overlong first word from pushing an empty line
        // ahead of itself. If "one two" fits and "one two three" does not, "one two" is pushed and
        // "three" starts the next line.
        if (!current.empty() && Width(f, candidate) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
    }
    out.push_back(current);
}

// Column and Row depend on the order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 is right and 5
// / 3 = 1 is middle.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

// Splits only at newlines, which matches what RenderBlock draws when wrapping is off, the one case
// FittedSize measures.
int WidestLine(TTF_Font* f, const std::string& text) {
    int widest = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        widest = std::max(
            widest, Width(f, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start)));
        if (nl == std::string::npos) return widest;
        start = nl + 1;
    }
}

// White text on a transparent surface; its colour comes from the texture's colour.
SDL_Surface* RenderBlock(TTF_Font* f, const std::string& text, int wrapWidth, TextAnchor align,
                         float spacing) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        WrapLine(f, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), wrapWidth,
                 lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Distance from one line's top to the next. The minimum of 1 keeps a tiny or negative
    // lineSpacing from putting all lines on one row.
    int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * spacing)));
    int width = 1;
    for (const auto& l : lines) width = std::max(width, Width(f, l));
    // The last line needs the full font height, not just the skip: 3 lines with a skip of 20 and a
    // height of 24 take 2 * 20 + 24 = 64. WrapLine pushes at least one line, so size() - 1 cannot
    // wrap around.
    int height = std::max(1, skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f));
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    // Clear white rather than clear black, so that filtering at glyph edges does not mix in a dark
    // colour.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // copy: blending onto clear pixels darkens edges
        int col = Column(align);
        SDL_Rect dst{col == 0   ? 0
                     : col == 1 ? (width - s->w) / 2
                                : width - s->w,
                     static_cast<int>(i) * skip, s->w, s->h};
        SDL_BlitSurface(s, nullptr, block, &dst);
        SDL_FreeSurface(s);
    }
    return block;
}

}  // namespace

// Text 150 wide at 30 pixels in a width of 100 starts from an estimate of 20, then goes down a
// pixel at a time until the widest line fits or the size is 1. Text that already fits is never
// enlarged.
int Text::FittedSize(int pixelSize, float width) {
    if (!bestFit || wrap) return pixelSize;
    if (fitFrom_ == pixelSize && fitWidth_ == width && fitText_ == text) return fitPx_;
    int px = pixelSize;
    if (TTF_Font* f = FontLibrary::Get(font, px)) {
        int widest = WidestLine(f, text);
        if (widest > width && widest > 0) {
            // Glyph widths do not scale exactly with the size: step down from the estimate.
            px = std::max(1, static_cast<int>(std::floor(px * width / static_cast<float>(widest))));
            while (px > 1) {
                TTF_Font* g = FontLibrary::Get(font, px);
                if (!g || WidestLine(g, text) <= width) break;
                --px;
            }
        }
    }
    fitText_ = text;
    fitFrom_ = pixelSize;
    fitWidth_ = width;
    fitPx_ = px;
    return px;
}

void Text::DrawUI(const UIPlacement& placement) {
    Color c = color * tint;
    if (text.empty() || c.a <= 0) return;
    int px = static_cast<int>(std::lround(fontSize * placement.scaleFactor));
    if (px < 1) return;
    px = FittedSize(px, placement.rect.width);
    int wrapWidth = wrap ? static_cast<int>(std::floor(placement.rect.width)) : 0;
    // Whatever changes the pixels has to be in the key, or an outdated texture would be found.
    // Colour stays out because it is applied when drawing. The text comes last, so a "|" inside it
    // cannot run into another field.
    std::string key = fmt::format("t|{}|{}|{}|{}|{}|{}", font, px, wrapWidth, static_cast<int>(alignment),
                                  lineSpacing, text);
    TextureCache& cache = Graphics::textures();
    const TextureCache::Texture* t = cache.Find(key);
    if (!t) {
        TTF_Font* f = FontLibrary::Get(font, px);
        if (!f) return;
        SDL_Surface* s = RenderBlock(f, text, wrapWidth, alignment, lineSpacing);
        if (!s) return;
        t = cache.Insert(key, s, TextureCache::Kind::Text);
        // The surface is freed here whether or not Insert gave a texture, so this has to come
        // before the null check.
        SDL_FreeSurface(s);
        if (!t) return;
    }
    const Rect& r = placement.rect;
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    int col = Column(alignment), row = Row(alignment);
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    // The y axis points up, so upper text hangs from the top edge: with y 10, height 100 and a
    // block 30 high it starts at 80. A block larger than the rectangle sticks out of it.
    float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    Graphics::DrawTexture(*t, placement.toScreen, {x, y, w, h}, c);
}

}  // namespace engine
