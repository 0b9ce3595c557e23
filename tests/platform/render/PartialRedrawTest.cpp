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

}  // namespace
