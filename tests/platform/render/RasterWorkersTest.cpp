// Sprites rasterised on worker threads, as a window does, draw the same picture as sprites
// rasterised one by one where they are asked for.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureCache.h"
#include "support/GameSceneTest.h"

namespace {

using engine::Graphics;
using engine::OffscreenTarget;

class RasterWorkersTest : public gametest::GameSceneTest {
protected:
    void TearDown() override {
        Graphics::textures().SetRasterThreads(0);
        target.reset();
        GameSceneTest::TearDown();
    }

    // The scene as it stands drawn with every sprite rasterised anew, on `threads` workers.
    // `rasters` counts the sprites rasterised, `aside` those of them made on a worker.
    std::vector<OffscreenTarget::Pixel> Picture(int threads, uint64_t& rasters, uint64_t& aside) {
        Graphics::textures().Clear();
        Graphics::textures().SetRasterThreads(threads);
        engine::TextureCache::Stats before = Graphics::textures().stats();
        engine::RenderSystem::Get().Render();
        rasters = Graphics::textures().stats().svgRasterisations - before.svgRasterisations;
        aside = Graphics::textures().stats().svgRasterisedOnWorkers - before.svgRasterisedOnWorkers;
        std::vector<OffscreenTarget::Pixel> out;
        out.reserve(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(target->PixelAt(x, y));
        return out;
    }

    static constexpr int kW = 270, kH = 480;
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(RasterWorkersTest, ThePictureIsTheSameAsOneRasterisedInTurn) {
    target = std::make_unique<OffscreenTarget>(kW, kH);
    ASSERT_TRUE(target->ok()) << target->error();
    StartLevel(1);
    // The board as it opens, mid-scroll and settled.
    for (int frames : {1, 30, 120}) {
        SCOPED_TRACE("after " + std::to_string(frames) + " frames");
        Frame(frames);
        uint64_t inTurn = 0, onWorkers = 0, none = 0, aside = 0;
        std::vector<OffscreenTarget::Pixel> expected = Picture(0, inTurn, none);
        std::vector<OffscreenTarget::Pixel> got = Picture(3, onWorkers, aside);
        ASSERT_GT(inTurn, 10u);
        EXPECT_EQ(none, 0u);
        EXPECT_EQ(onWorkers, inTurn);
        EXPECT_GT(aside, 5u);  // the small ones are made on the spot
        size_t differ = 0;
        for (size_t i = 0; i < expected.size(); ++i) differ += !(expected[i] == got[i]);
        EXPECT_EQ(differ, 0u);
    }
}

// Big sprites are rasterised in bands of rows. The bands' curves are flattened from shifted
// numbers, so edge pixels may differ a little from one raster of the whole, but the picture is
// the whole's: no seam where bands meet, nothing moved, small ones and unusual canvases whole.
TEST_F(RasterWorkersTest, BigSpritesInBandsMatchTheWholeRaster) {
    const engine::Sprite* tall = engine::SpriteLibrary::Find("bg_shallows");
    const engine::Sprite* ball = engine::SpriteLibrary::Find("ball_red");
    ASSERT_TRUE(tall && ball);
    const engine::Sprite* framed = engine::SpriteLibrary::CreateFromSvg(
        "framed",
        std::string(tall->svg).insert(tall->svg.find("<svg") + 4, " preserveAspectRatio=\"xMinYMin\""));
    struct Case {
        const engine::Sprite* sprite;
        int w, h;
        bool exact;
    };
    const Case cases[] = {
        {tall, 576, 960, false},                                      // fitted to its width, in 4 bands
        {engine::SpriteLibrary::Find("ground"), 568, 576, false},     // fitted to its height
        {tall, 443, 738, false},                                      // as a 415 x 738 window draws it
        {engine::SpriteLibrary::Find("wall_side"), 23, 2304, false},  // tall and thin
        {ball, 46, 46, true},                                         // small: whole
        {framed, 576, 960, true},                                     // an aspect setting: whole
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.sprite);
        SCOPED_TRACE(c.sprite->name + " at " + std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_RWops* rw = SDL_RWFromConstMem(c.sprite->svg.data(), static_cast<int>(c.sprite->svg.size()));
        SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, c.w, c.h);
        SDL_RWclose(rw);
        SDL_Surface* cut = engine::TextureCache::Rasterise(*c.sprite, c.w, c.h);
        ASSERT_TRUE(whole && cut);
        ASSERT_EQ(cut->w, whole->w);
        ASSERT_EQ(cut->h, whole->h);
        ASSERT_EQ(cut->format->format, whole->format->format);
        size_t differ = 0, total = 0;
        int most = 0, worstRow = 0;
        for (int y = 0; y < whole->h; ++y) {
            const auto* a =
                static_cast<const uint8_t*>(whole->pixels) + static_cast<ptrdiff_t>(y) * whole->pitch;
            const auto* b = static_cast<const uint8_t*>(cut->pixels) + static_cast<ptrdiff_t>(y) * cut->pitch;
            int row = 0;
            for (int i = 0; i < whole->w * 4; ++i) {
                int d = std::abs(a[i] - b[i]);
                row += d != 0;
                total += d;
                most = std::max(most, d);
            }
            differ += static_cast<size_t>(row);
            worstRow = std::max(worstRow, row);
        }
        const size_t bytes = static_cast<size_t>(whole->w) * whole->h * 4;
        if (c.exact) {
            EXPECT_EQ(differ, 0u);
        } else {
            // A seam or a band a fraction of a row off would differ along whole rows.
            EXPECT_LT(worstRow, whole->w * 4 / 10);
            EXPECT_LT(differ, bytes / 100);
            EXPECT_LT(static_cast<double>(total) / static_cast<double>(bytes),
                      0.05);  // levels a byte, on average
            EXPECT_LE(most, 48);
        }
        RecordProperty(c.sprite->name + "_" + std::to_string(c.w) + "_differ", static_cast<int>(differ));
        RecordProperty(c.sprite->name + "_" + std::to_string(c.w) + "_most", most);
        std::printf("%s %dx%d: %zu of %zu bytes differ, by %d at most, %.4f a byte, worst row %d of %d\n",
                    c.sprite->name.c_str(), c.w, c.h, differ, bytes, most,
                    static_cast<double>(total) / static_cast<double>(bytes), worstRow, whole->w * 4);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(cut);
    }
}

}  // namespace
