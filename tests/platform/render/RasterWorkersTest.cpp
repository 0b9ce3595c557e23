// Sprites rasterised on worker threads, as a window does, draw the same picture as sprites
// rasterised one by one where they are asked for.
#include <memory>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderSystem.h"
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

}  // namespace
