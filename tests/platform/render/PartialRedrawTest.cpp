#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Affine2;
using engine::Color;
using engine::Graphics;
using engine::Rect;

// A target that keeps its pixels between frames, as the window does with the software renderer,
// so that a frame is redrawn only where it changed.
class PartialRedrawTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Graphics::SetTarget(Graphics::renderer(), kWidth, kHeight, true);
        white = Graphics::textures().ForSprite(*engine::SpriteLibrary::White(), 4);
        ASSERT_NE(white, nullptr);
    }
    // A green dot at (x, 50) under a window's dimming cover: the plain white stretched over all.
    void Frame(float x) {
        Graphics::BeginFrame(Color{1, 0, 0, 1});
        Graphics::DrawTexture(*white, Affine2::Translation({x, 50}), Rect{-6, -6, 12, 12}, Color{0, 1, 0, 1});
        Graphics::DrawTexture(*white, Affine2{}, Rect{0, 0, kWidth, kHeight}, Color{0, 0, 0, 0.75f});
        Graphics::EndFrame();
    }
    // The target's pixels, row by row.
    std::vector<engine::OffscreenTarget::Pixel> Picture() {
        std::vector<engine::OffscreenTarget::Pixel> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.push_back(At(x, y));
        return out;
    }
    static int Differing(const std::vector<engine::OffscreenTarget::Pixel>& a,
                         const std::vector<engine::OffscreenTarget::Pixel>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += a[i] == b[i] ? 0 : 1;
        return count;
    }
    const engine::TextureCache::Texture* white = nullptr;
};

TEST_F(PartialRedrawTest, AStretchedPlainColourCoversTheSmallAreasRedrawnUnderIt) {
    Frame(50);
    uint64_t before = Graphics::stats().framesDrawnInPart;
    Frame(70);
    ASSERT_EQ(Graphics::stats().framesDrawnInPart, before + 1);
    // Where the dot was, where it is now, and far from both.
    const int xs[3] = {50, 70, 150};
    engine::OffscreenTarget::Pixel partial[3];
    for (int i = 0; i < 3; ++i) partial[i] = At(xs[i], 50);
    Graphics::Invalidate();
    Frame(70);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(xs[i]);
        EXPECT_EQ(partial[i], At(xs[i], 50));
    }
    // And the cover is there: nothing shows at full strength.
    EXPECT_LT(At(70, 50).g, 128);
    EXPECT_LT(At(50, 50).r, 128);
}

// A badge drawn a little larger than its texture, with a sharp light rim below a clear margin,
// and a small dot moving beside it so that the redrawn area cuts through the badge: the part
// redrawn must match the rest pixel for pixel (a clipped scaled copy drew its rows shifted, a
// stray line of the rim above the badge).
TEST_F(PartialRedrawTest, AScaledTextureCutByTheRedrawnAreaLinesUpWithTheRest) {
    constexpr int n = 40;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 6; y < n - 6; ++y) {
        for (int x = 6; x < n - 6; ++x) {
            bool rim = y < 9 || y >= n - 9 || x < 9 || x >= n - 9;
            uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
            p[0] = rim ? 255 : 20, p[1] = rim ? 255 : 160, p[2] = rim ? 255 : 40, p[3] = 255;
        }
    }
    const engine::Sprite* badge = engine::SpriteLibrary::CreateFromPixels("test_badge", n, n, rgba);
    const engine::TextureCache::Texture* t = Graphics::textures().ForSprite(*badge, n);
    ASSERT_NE(t, nullptr);
    auto frame = [&](float dotY) {
        Graphics::BeginFrame(Color{0.1f, 0.2f, 0.5f, 1});
        for (int i = 0; i < 4; ++i) {
            float x = 30.3f + 41.7f * static_cast<float>(i);
            Graphics::DrawTexture(*t, Affine2::Translation({x, 200.4f}), Rect{-22.6f, -22.6f, 45.2f, 45.2f},
                                  Color{1, 1, 1, 1});
        }
        Graphics::DrawTexture(*white, Affine2::Translation({100, dotY}), Rect{-40, -3, 80, 6},
                              Color{1, 0, 0, 1});
        Graphics::EndFrame();
    };
    for (float dotY : {215.f, 190.f, 224.f, 179.f}) {
        SCOPED_TRACE(dotY);
        frame(dotY - 7);
        uint64_t before = Graphics::stats().framesDrawnInPart;
        frame(dotY);
        ASSERT_EQ(Graphics::stats().framesDrawnInPart, before + 1);
        std::vector<engine::OffscreenTarget::Pixel> partial;
        for (int y = 150; y < 250; ++y)
            for (int x = 0; x < kWidth; ++x) partial.push_back(At(x, y));
        Graphics::Invalidate();
        frame(dotY);
        int differ = 0;
        size_t i = 0;
        for (int y = 150; y < 250; ++y)
            for (int x = 0; x < kWidth; ++x) differ += partial[i++] == At(x, y) ? 0 : 1;
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace

// A row of scaled badges that stays put goes into the layer of steady calls once it has stayed
// for a while; a dot moves across it and an ambient dot waits for its turn. Every frame drawn
// from the layer, in part, must show what a whole frame of the same calls shows.
TEST_F(PartialRedrawTest, TheSteadyLayerAndHeldAmbientMotionDrawWhatAWholeFrameDraws) {
    constexpr int n = 40;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 4; y < n - 4; ++y) {
        for (int x = 4; x < n - 4; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
            p[0] = static_cast<uint8_t>(6 * x), p[1] = static_cast<uint8_t>(6 * y), p[2] = 90;
            p[3] = static_cast<uint8_t>(x < 10 ? 120 : 255);
        }
    }
    const engine::Sprite* badge = engine::SpriteLibrary::CreateFromPixels("test_layer_badge", n, n, rgba);
    const engine::TextureCache::Texture* t = Graphics::textures().ForSprite(*badge, n);
    ASSERT_NE(t, nullptr);
    // The dot at dotX; the ambient dot where it stood when last shown (ambientX).
    auto frame = [&](float dotX, float ambientX, int badges = 5) {
        Graphics::BeginFrame(Color{0.1f, 0.2f, 0.5f, 1});
        Graphics::DrawTexture(*white, Affine2{}, Rect{0, 0, kWidth, kHeight}, Color{0.3f, 0.1f, 0.1f, 0.5f});
        for (int i = 5 - badges; i < 5; ++i) {
            Graphics::DrawTexture(*t, Affine2::Translation({20.3f + 37.9f * static_cast<float>(i), 200.4f}),
                                  Rect{-21.6f, -21.6f, 43.2f, 43.2f}, Color{1, 1, 1, 1});
        }
        Graphics::DrawTexture(*white, Affine2::Translation({dotX, 205.5f}), Rect{-5, -5, 10, 10},
                              Color{1, 1, 0, 0.8f});
        Graphics::SetAmbient(true);
        Graphics::DrawTexture(*white, Affine2::Translation({ambientX, 190.5f}), Rect{-4, -4, 8, 8},
                              Color{0, 1, 1, 1});
        Graphics::SetAmbient(false);
        Graphics::EndFrame();
    };
    Graphics::SetSkipUnchangedFrames(true);
    Graphics::SetAmbientInterval(1000);  // the ambient dot never gets its turn
    const Graphics::Stats start = Graphics::stats();
    float dotX = 10;
    frame(dotX, 30);
    for (int i = 0; i < 45; ++i) frame(dotX += 3.1f, 30 + static_cast<float>(i % 7));
    EXPECT_GT(Graphics::stats().framesFromLayer, start.framesFromLayer);
    EXPECT_GT(Graphics::stats().framesDrawnInPart, start.framesDrawnInPart);
    std::vector<engine::OffscreenTarget::Pixel> shown = Picture();
    Graphics::Invalidate();
    frame(dotX, 30);  // a whole frame, the ambient dot where it was held
    std::vector<engine::OffscreenTarget::Pixel> whole = Picture();
    EXPECT_EQ(Differing(shown, whole), 0);
    // A badge of the layer goes (a ball pops): the layer no longer holds, and the frame drawn in
    // part must not show the badge any more.
    const uint64_t fromLayer = Graphics::stats().framesFromLayer;
    for (int i = 0; i < 40; ++i) frame(dotX -= 2.3f, 30);
    ASSERT_GT(Graphics::stats().framesFromLayer, fromLayer);
    frame(dotX, 30, 4);
    shown = Picture();
    Graphics::Invalidate();
    frame(dotX, 30, 4);
    EXPECT_EQ(Differing(shown, Picture()), 0);
    // Its turn: the ambient dot moves to where it is now.
    Graphics::SetAmbientInterval(0);
    frame(dotX, 60);
    EXPECT_EQ(At(60, 190), (engine::OffscreenTarget::Pixel{0, 255, 255, 255}));
    Graphics::SetAmbientInterval(1.f / 12.f);
}

// A plain colour is filled rather than copied, and a scaled copy reaching past the edge is
// scaled once and kept: both must show what SDL's own copy of the same call shows, whole and
// cut by a redrawn area (a dot moving over them).
TEST_F(PartialRedrawTest, PlainColoursAndKeptScaledCopiesDrawWhatTheCopyDraws) {
    constexpr int n = 37;
    std::vector<uint8_t> rgba(n * n * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    const engine::Sprite* noise = engine::SpriteLibrary::CreateFromPixels("test_noise", n, n, rgba);
    const engine::TextureCache::Texture* t = Graphics::textures().ForSprite(*noise, n);
    ASSERT_NE(t, nullptr);
    // The same noise solid, as a backdrop is: kept copies of it are copied rather than blended.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    const engine::Sprite* solidNoise =
        engine::SpriteLibrary::CreateFromPixels("test_solid_noise", n, n, rgba);
    const engine::TextureCache::Texture* solid = Graphics::textures().ForSprite(*solidNoise, n);
    ASSERT_NE(solid, nullptr);
    ASSERT_TRUE(white->plain);
    ASSERT_FALSE(t->plain);
    struct Case {
        const char* what;
        const engine::TextureCache::Texture* texture;
        Rect local;  // around (100.3, 200.6)
        Color color;
    };
    const Case cases[] = {
        {"a cover past every edge", white, {-290.7f, -330.2f, 611.5f, 702.9f}, {0, 0, 0, 0.7f}},
        {"a bar past the bottom", white, {-170.4f, -260.1f, 333.3f, 77.7f}, {0.2f, 0.5f, 0.9f, 1}},
        {"a backdrop a little larger", t, {-103.1f, -203.9f, 207.6f, 409.2f}, {1, 1, 1, 1}},
        {"a tinted picture past the left", t, {-150.2f, -40.3f, 120.6f, 90.1f}, {0.8f, 0.4f, 0.9f, 0.6f}},
        // Wholly inside, drawn frame after frame (a moving board's ball): kept scaled, once seen twice.
        {"a ball inside, enlarged", t, {-21.7f, -21.7f, 43.4f, 43.4f}, {1, 1, 1, 1}},
        {"a faded ball inside, shrunk", t, {-14.1f, -15.6f, 28.2f, 31.2f}, {0.9f, 0.7f, 1, 0.55f}},
        {"a solid backdrop a little larger", solid, {-103.1f, -203.9f, 207.6f, 409.2f}, {1, 1, 1, 1}},
        {"a solid ball inside", solid, {-21.7f, -21.7f, 43.4f, 43.4f}, {1, 1, 1, 1}},
        {"a solid picture tinted and faded",
         solid,
         {-150.2f, -40.3f, 120.6f, 90.1f},
         {0.8f, 0.4f, 0.9f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto frame = [&](float dotY) {
            Graphics::BeginFrame(Color{0.1f, 0.6f, 0.3f, 1});
            Graphics::DrawTexture(*c.texture, Affine2::Translation({100.3f, 200.6f}), c.local, c.color);
            Graphics::DrawTexture(*white, Affine2::Translation({60, dotY}), Rect{-5, -5, 10, 10},
                                  Color{1, 1, 0, 0.8f});
            Graphics::EndFrame();
        };
        Graphics::Invalidate();
        frame(40);
        uint64_t before = Graphics::stats().framesDrawnInPart;
        const float lastY = 40 + 23.3f * 14;
        for (int i = 1; i <= 14; ++i) frame(40 + 23.3f * static_cast<float>(i));
        EXPECT_GT(Graphics::stats().framesDrawnInPart, before);
        std::vector<engine::OffscreenTarget::Pixel> partial = Picture();
        Graphics::Invalidate();
        frame(lastY);
        EXPECT_EQ(Differing(partial, Picture()), 0);

        // SDL's own copy of the same rectangle, and the dot.
        SDL_Renderer* r = Graphics::renderer();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 26, 153, 77, 255);
        SDL_RenderClear(r);
        auto copy = [&](const engine::TextureCache::Texture& tex, float cx, float cy, const Rect& local,
                        Color color) {
            SDL_FRect dst{cx + local.x, kHeight - cy - local.y - local.height, local.width, local.height};
            SDL_SetTextureColorMod(tex.texture, static_cast<uint8_t>(std::lround(color.r * 255)),
                                   static_cast<uint8_t>(std::lround(color.g * 255)),
                                   static_cast<uint8_t>(std::lround(color.b * 255)));
            SDL_SetTextureAlphaMod(tex.texture, static_cast<uint8_t>(std::lround(color.a * 255)));
            SDL_RenderCopyExF(r, tex.texture, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
        };
        copy(*c.texture, 100.3f, 200.6f, c.local, c.color);
        copy(*white, 60, lastY, Rect{-5, -5, 10, 10}, Color{1, 1, 0, 0.8f});
        SDL_RenderFlush(r);
        EXPECT_EQ(Differing(partial, Picture()), 0);
    }
}

// A call of the layer's run comes, goes or changes (a ball lands, pops or falls; the board
// glides): the layer is drawn again where it changed, or keeps what stayed, and every frame
// after shows what a whole frame of the same calls shows.
TEST_F(PartialRedrawTest, TheLayerIsMendedWhereACallOfItsRunChanged) {
    constexpr int n = 40;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 3; y < n - 3; ++y) {
        for (int x = 3; x < n - 3; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
            p[0] = static_cast<uint8_t>(5 * x), p[1] = 200, p[2] = static_cast<uint8_t>(6 * y);
            p[3] = static_cast<uint8_t>(y < 12 ? 140 : 255);
        }
    }
    const engine::Sprite* ball = engine::SpriteLibrary::CreateFromPixels("test_mend_ball", n, n, rgba);
    const engine::TextureCache::Texture* t = Graphics::textures().ForSprite(*ball, n);
    ASSERT_NE(t, nullptr);
    struct Ball {
        float x, y;
    };
    auto grid = [] {
        std::vector<Ball> balls;
        for (int row = 0; row < 8; ++row)
            for (int i = 0; i < 5; ++i)
                balls.push_back({19.7f + 36.1f * static_cast<float>(i) + (row % 2 ? 18.f : 0.f),
                                 330.4f - 31.3f * static_cast<float>(row)});
        return balls;
    };
    // The backdrop, the board's balls (overlapping neighbours), then a bar moving down over them:
    // where it was, the layer shows through.
    auto frame = [&](const std::vector<Ball>& balls, float barY) {
        // Fetched each frame, as renderers do: a texture not asked for in a while is dropped.
        white = Graphics::textures().ForSprite(*engine::SpriteLibrary::White(), 4);
        t = Graphics::textures().ForSprite(*ball, n);
        Graphics::BeginFrame(Color{0.1f, 0.2f, 0.5f, 1});
        Graphics::DrawTexture(*white, Affine2{}, Rect{-10, -10, kWidth + 20.f, kHeight + 20.f},
                              Color{0.3f, 0.1f, 0.1f, 0.5f});
        for (const Ball& b : balls)
            Graphics::DrawTexture(*t, Affine2::Translation({b.x, b.y}), Rect{-20.6f, -20.6f, 41.2f, 41.2f},
                                  Color{1, 1, 1, 1});
        Graphics::DrawTexture(*white, Affine2::Translation({100, barY}), Rect{-100, -4, 200, 8},
                              Color{1, 1, 0, 0.8f});
        Graphics::EndFrame();
    };
    struct Case {
        const char* what;
        void (*change)(std::vector<Ball>&);
        bool mended;  // in place, rather than kept up to the first change
    };
    const Case cases[] = {
        {"a ball in the middle pops", [](std::vector<Ball>& b) { b.erase(b.begin() + 7); }, true},
        {"the last ball pops", [](std::vector<Ball>& b) { b.pop_back(); }, true},
        {"the first ball pops", [](std::vector<Ball>& b) { b.erase(b.begin()); }, true},
        {"a ball lands among them",
         [](std::vector<Ball>& b) {
             b.insert(b.begin() + 12, Ball{101.3f, 240.2f});
         },
         true},
        {"two balls fall a little", [](std::vector<Ball>& b) { b[3].y -= 1.7f, b[16].y -= 2.3f; }, true},
        {"the board glides",
         [](std::vector<Ball>& b) {
             for (Ball& one : b) one.y -= 3.4f;
         },
         false},
    };
    Graphics::SetSkipUnchangedFrames(false);  // the steady frames are drawn, and counted
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ball> balls = grid();
        Graphics::Invalidate();
        for (int i = 0; i < 45; ++i)
            frame(balls, 390 + static_cast<float>(i % 2));  // the balls go into the layer
        const Graphics::Stats before = Graphics::stats();
        c.change(balls);
        // The bar sweeps over the board after the change, drawn from the layer each frame.
        for (float y = 390; y > 90; y -= 7.3f) frame(balls, y);
        EXPECT_GE(Graphics::stats().framesFromLayer - before.framesFromLayer, 41u);
        EXPECT_GE(Graphics::stats().framesDrawnInPart - before.framesDrawnInPart, 40u);
        std::vector<engine::OffscreenTarget::Pixel> shown = Picture();
        Graphics::Invalidate();
        frame(balls, 390 - 7.3f * 41);
        EXPECT_EQ(Differing(shown, Picture()), 0);
        EXPECT_EQ(Graphics::stats().layerMends > before.layerMends, c.mended);
    }
}

// The board glides a fraction of a pixel a frame: SDL draws an unturned copy at the whole pixels
// it truncates its rectangle to, so a frame in which no ball crossed one draws nothing new and
// is skipped, and what is shown stays what a whole frame of the same calls draws.
TEST_F(PartialRedrawTest, AGlideByFractionsOfAPixelDrawsOnlyWhenABallCrossesOne) {
    constexpr int n = 40;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 2; y < n - 2; ++y) {
        for (int x = 2; x < n - 2; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
            p[0] = static_cast<uint8_t>(6 * x), p[1] = static_cast<uint8_t>(250 - 5 * y), p[2] = 120;
            p[3] = static_cast<uint8_t>(y < 10 ? 150 : 255);
        }
    }
    const engine::Sprite* ball = engine::SpriteLibrary::CreateFromPixels("test_glide_ball", n, n, rgba);
    const engine::TextureCache::Texture* t = Graphics::textures().ForSprite(*ball, n);
    ASSERT_NE(t, nullptr);
    // Rows a fraction of a pixel apart, as a hexagonal board's are; a turned badge glides too,
    // and is drawn whenever its place changes at all.
    auto frame = [&](float boardY, bool turned) {
        Graphics::BeginFrame(Color{0.1f, 0.2f, 0.5f, 1});
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 4; ++i)
                Graphics::DrawTexture(
                    *t,
                    Affine2::Translation({25.3f + 45.1f * static_cast<float>(i) + 11.f * (row % 2),
                                          boardY - 33.37f * static_cast<float>(row)}),
                    Rect{-20.6f, -20.6f, 41.2f, 41.2f}, Color{1, 1, 1, 1});
        if (turned)
            Graphics::DrawTexture(*t, Affine2::Translation({100, boardY + 40}) * Affine2::Rotation(30),
                                  Rect{-10, -10, 20, 20}, Color{1, 1, 1, 1});
        Graphics::EndFrame();
    };
    Graphics::SetSkipUnchangedFrames(true);
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "with a turned badge" : "balls only");
        float y = 300.45f;
        Graphics::Invalidate();
        frame(y, turned);
        const Graphics::Stats before = Graphics::stats();
        constexpr int kSteps = 60;
        for (int i = 0; i < kSteps; ++i) {
            frame(y -= 0.07f, turned);
            if (i % 20 != 19) continue;
            std::vector<engine::OffscreenTarget::Pixel> shown = Picture();
            Graphics::Invalidate();
            frame(y, turned);
            EXPECT_EQ(Differing(shown, Picture()), 0) << "after " << i + 1 << " steps";
        }
        // Four rows cross a pixel about once in 14 steps each; the turned badge moves every step.
        uint64_t skipped = Graphics::stats().framesSkipped - before.framesSkipped;
        if (turned)
            EXPECT_EQ(skipped, 0u);
        else
            EXPECT_GE(skipped, static_cast<uint64_t>(kSteps) / 2);
    }
    Graphics::SetSkipUnchangedFrames(false);
}

// Ambient motion asked for at a rate of its own (the bugs' walk) keeps its own turn beside the
// default kind (the breathing): one moves while the other is held where it was last shown, and
// each frame shows what a whole frame of the calls it drew shows.
TEST_F(PartialRedrawTest, AmbientMotionAtItsOwnRateIsHeldApartFromTheDefault) {
    // The two dots' places: the breathing one at breathX, the walking one at walkX.
    auto frame = [&](float breathX, float walkX, float walkRate) {
        Graphics::BeginFrame(Color{0.1f, 0.2f, 0.5f, 1});
        Graphics::SetAmbient(true);
        Graphics::DrawTexture(*white, Affine2::Translation({breathX, 100.5f}), Rect{-4, -4, 8, 8},
                              Color{0, 1, 1, 1});
        Graphics::SetAmbient(true, walkRate);
        Graphics::DrawTexture(*white, Affine2::Translation({walkX, 200.5f}), Rect{-4, -4, 8, 8},
                              Color{1, 1, 0, 1});
        Graphics::SetAmbient(false);
        Graphics::EndFrame();
    };
    const engine::OffscreenTarget::Pixel cyan{0, 255, 255, 255}, yellow{255, 255, 0, 255};
    Graphics::SetSkipUnchangedFrames(true);
    struct Case {
        const char* what;
        float interval, rate;  // the default kind's interval; the other's rate
        bool breathMoves, walkMoves;
    };
    const Case cases[] = {
        {"the walk's turn comes, the breathing waits", 1000, std::numeric_limits<float>::infinity(), false,
         true},
        {"the breathing's turn comes, the walk waits", 0, 1e-6f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics::SetAmbientInterval(c.interval);
        Graphics::Invalidate();
        frame(30, 30, c.rate);  // shown whole: both where they are
        for (int i = 1; i <= 5; ++i)
            frame(30 + 20.f * static_cast<float>(i), 30 + 20.f * static_cast<float>(i), c.rate);
        EXPECT_EQ(At(130, 100) == cyan, c.breathMoves);
        EXPECT_EQ(At(30, 100) == cyan, !c.breathMoves);
        EXPECT_EQ(At(130, 200) == yellow, c.walkMoves);
        EXPECT_EQ(At(30, 200) == yellow, !c.walkMoves);
        std::vector<engine::OffscreenTarget::Pixel> shown = Picture();
        Graphics::Invalidate();
        frame(c.breathMoves ? 130 : 30, c.walkMoves ? 130 : 30, c.rate);
        EXPECT_EQ(Differing(shown, Picture()), 0);
    }
    Graphics::SetAmbientInterval(1.f / 12.f);
    Graphics::SetSkipUnchangedFrames(false);
}

// A scene's renderers drawn frame after frame keep their sorted order and their sprites' lookups
// while nothing about them changes; every kind of change must still show in the next frame, drawn
// in part from the layer as a whole frame draws it.
TEST_F(PartialRedrawTest, ASettledSceneShowsEveryChangeOfItsRenderersInTheNextFrame) {
    using Px = engine::OffscreenTarget::Pixel;
    const Px red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    auto square = [](const std::string& name, const std::string& sprite, const std::string& layer, int order,
                     float x) {
        return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite +
               R"(", "sortingLayerName": ")" + layer + R"(", "sortingOrder": )" + std::to_string(order) +
               "}]}";
    };
    auto over = [] { return engine::GameObject::Find("Over")->GetComponent<engine::SpriteRenderer>(); };
    auto under = [] { return engine::GameObject::Find("Under")->GetComponent<engine::SpriteRenderer>(); };
    struct Case {
        const char* what;
        std::function<void()> change;
        Px seen;  // at the squares' centre, where Over covers Under
        Px right = Px{0, 0, 255, 255};
        bool fromLayer = true;  // all moved: drawn whole
    };
    const Case cases[] = {
        {"nothing", [] {}, green},
        {"Over's order drops below Under's", [&] { over()->sortingOrder = -1; }, red},
        {"Under's order rises above Over's", [&] { under()->sortingOrder = 2; }, red},
        {"Under moves to a later layer", [&] { under()->sortingLayerName = "MiddleGround"; }, red},
        {"Over is turned off", [&] { over()->SetEnabled(false); }, red},
        {"Over's object is deactivated", [] { engine::GameObject::Find("Over")->SetActive(false); }, red},
        {"Over is destroyed", [] { engine::Destroy(engine::GameObject::Find("Over")); }, red},
        {"Over changes colour",
         [&] {
             over()->color = Color{1, 0.5f, 1, 1};
         },
         Px{0, 128, 0, 255}},
        {"Over moves away",
         [] {
             engine::GameObject::Find("Over")->transform().SetPosition({3, 0, 0});
         },
         red},
        {"Over draws another sprite", [&] { over()->sprite = "kept_blue"; }, blue},
        {"Over's sprite is made anew under its name",
         [] {
             engine::SpriteLibrary::CreateSolidColor("kept_green", {1, 1, 0, 1}, 100, 100);
         },
         yellow},
        // Hidden, a child of Board, waits above the screen over the squares' column.
        {"Board moves down onto the screen",
         [] {
             engine::GameObject::Find("Board")->transform().SetPosition({0, 0, 0});
         },
         blue},
        {"Hidden moves down onto the screen",
         [] {
             engine::GameObject::Find("Board/Hidden")->transform().SetLocalPosition({-1, -20, 0});
         },
         blue},
        {"the camera looks up at Hidden",
         [] {
             engine::GameObject::Find("Main Camera")->transform().SetPosition({0, 20, -10});
         },
         blue, Px{0, 0, 0, 255}, false},
        {"a renderer comes on top",
         [&] { Build(R"({"objects": [)" + square("New", "kept_blue", "Default", 5, -1) + "]}"); }, blue},
    };
    Graphics::SetSkipUnchangedFrames(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::FrameLoop::Reset();
        Graphics::SetTarget(Graphics::renderer(), kWidth, kHeight, true);
        engine::SpriteLibrary::CreateSolidColor("kept_red", {1, 0, 0, 1}, 100, 100);
        engine::SpriteLibrary::CreateSolidColor("kept_green", {0, 1, 0, 1}, 100, 100);
        engine::SpriteLibrary::CreateSolidColor("kept_blue", {0, 0, 1, 1}, 100, 100);
        AddCamera();
        Build(R"({"objects": [)" + square("Under", "kept_red", "Default", 0, -1) + "," +
              square("Over", "kept_green", "Default", 1, -1) + "," +
              square("Right", "kept_blue", "Default", 0, 1) +
              R"(, {"name": "Board", "position": [0, 20, 0], "children": [)" +
              square("Hidden", "kept_blue", "Default", 5, -1) + "]}]}");
        rendertest::RenderTest::Frame(40);  // steady: the squares go into the layer
        ASSERT_EQ(At(60, 200), green);
        const Graphics::Stats before = Graphics::stats();
        c.change();
        rendertest::RenderTest::Frame();
        EXPECT_EQ(At(60, 200), c.seen);
        EXPECT_EQ(At(140, 200), c.right);  // Right, untouched
        EXPECT_EQ(Graphics::stats().framesFromLayer > before.framesFromLayer, c.fromLayer);
        std::vector<engine::OffscreenTarget::Pixel> shown = Picture();
        Graphics::Invalidate();
        rendertest::RenderTest::Frame();
        EXPECT_EQ(Differing(shown, Picture()), 0);
    }
}

// A window drawn in software is handed only the areas drawn again, and what it holds is still
// what a whole frame draws (SDL's window-less "dummy" display keeps the window's pixels).
TEST(PartialRedrawWindowTest, AWindowGetsOnlyTheAreasDrawnAgain) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 160, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    Graphics::SetTarget(renderer, 160, 240, true);
    Graphics::SetSkipUnchangedFrames(false);
    auto frame = [&](float dotX) {
        const engine::TextureCache::Texture* w =
            Graphics::textures().ForSprite(*engine::SpriteLibrary::White(), 4);
        ASSERT_NE(w, nullptr);
        Graphics::BeginFrame(Color{0.2f, 0.3f, 0.4f, 1});
        Graphics::DrawTexture(*w, Affine2::Translation({dotX, 120}), Rect{-6, -6, 12, 12},
                              Color{1, 0.5f, 0, 1});
        Graphics::EndFrame();
    };
    auto picture = [&] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        std::vector<uint32_t> out;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        return out;
    };
    frame(20);
    const Graphics::Stats before = Graphics::stats();
    for (int i = 1; i <= 10; ++i) frame(20 + 9.5f * static_cast<float>(i));
    const Graphics::Stats after = Graphics::stats();
    EXPECT_EQ(after.framesDrawnInPart - before.framesDrawnInPart, 10u);
    EXPECT_EQ(after.pixelsPresented - before.pixelsPresented, after.pixelsDrawn - before.pixelsDrawn);
    EXPECT_LT(after.pixelsPresented - before.pixelsPresented, 10u * 160 * 240 / 10);
    std::vector<uint32_t> shown = picture();
    Graphics::Invalidate();
    frame(115);
    EXPECT_EQ(Graphics::stats().framesDrawnInPart, after.framesDrawnInPart);
    EXPECT_TRUE(shown == picture());
    Graphics::ClearTarget();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
