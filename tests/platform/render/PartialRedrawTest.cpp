#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"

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
