#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/device/Rect.h"
#include "platform/render/Affine2.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;

namespace engine {

// The drawing target of the process (the window, an offscreen surface, or none) and the
// frame's list of draw calls. Renderers record calls between BeginFrame and EndFrame; EndFrame
// carries them out, unless (for a window that asks for it) the list is the same as last frame's,
// which keeps an idle game from redrawing an unchanged picture sixty times a second.
// All positions are screen pixels with the origin at the bottom left.
class Graphics {
public:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;  // 0..1, from the texture's top-left corner
    };
    struct Stats {
        uint64_t framesDrawn = 0;
        uint64_t framesSkipped = 0;
        uint64_t framesDrawnInPart = 0;  // of those drawn, redrawn only where they changed
        uint64_t pixelsDrawn = 0;        // the areas those frames cleared and drew again
        uint64_t pixelsPresented = 0;    // handed to the window (only the areas drawn, when in part)
        uint64_t framesFromLayer = 0;    // of those drawn, starting from the layer of steady calls
        uint64_t layerMends = 0;         // the layer drawn again in part, where a call of its own changed
        size_t lastCallCount = 0;
    };

    // The renderer stays the caller's; textures made for an earlier target are dropped.
    // `format` is the pixel format it draws into (0: a window's own, found out; or, for the same
    // renderer again, as before).
    static void SetTarget(SDL_Renderer* renderer, int width, int height, bool isWindow, uint32_t format = 0);
    static void ClearTarget();
    static bool HasTarget();
    static SDL_Renderer* renderer();
    static int width();
    static int height();
    // The target's pixel size changed: sprites are rasterised afresh at the new size.
    static void Resize(int width, int height);
    static TextureCache& textures();

    static void SetSkipUnchangedFrames(bool skip);
    // Calls recorded from now on belong to ambient motion (Renderer::ambient). A frame in which
    // only those changed is skipped too, unless `interval` seconds of real time have passed since
    // the last frame shown: ambient motion then runs at its own low rate. A `rate` (changes a
    // second) gives it a rate of its own instead, kept apart from the default one.
    static void SetAmbient(bool ambient, float rate = 0);
    static void SetAmbientInterval(float seconds);
    // The next frame is drawn even if it matches the last (the window was uncovered).
    static void Invalidate();

    static void BeginFrame(Color background);
    // Draws `texture` over the rectangle `local` mapped to the screen by `toScreen`. `uv` picks
    // part of the texture, 0..1 from its bottom-left corner (whole texture if null).
    static void DrawTexture(const TextureCache::Texture& texture, const Affine2& toScreen, const Rect& local,
                            Color color, const Rect* uv = nullptr);
    // Whether DrawTexture would draw nothing of `local` for lying wholly outside the target: a
    // caller can skip looking up its texture (most of a tall board is above the screen).
    static bool OutsideTarget(const Affine2& toScreen, const Rect& local);
    // Triangles, untextured if texture is null; indices select from vertices. Additive ones
    // brighten what is below them (glows and sparks).
    static void DrawTriangles(const TextureCache::Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices, bool additive = false);
    // Carries out the frame and shows it; false if it was skipped as unchanged.
    static bool EndFrame();

    static const Stats& stats();
};

}  // namespace engine
