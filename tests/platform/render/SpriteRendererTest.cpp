/*
 * Draws sprites through the whole engine into the offscreen target and reads single pixels back,
 * mostly just inside and just outside the edges where a sprite should end. Sprites come from solid
 * colours, raw pixels, SVG text or files in a data folder, and a SpriteRenderer refers to them by
 * name. Other checks count warnings and SVG rasterisations, or compare sizes without drawing a
 * frame. Pixel positions follow from the fixture's 200 x 400 screen, with the world origin at
 * (100, 200).
 */
#include "platform/render/SpriteRenderer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace rendertest {
namespace {

using engine::GameObject;
using engine::SpriteLibrary;
using engine::SpriteRenderer;
using Px = engine::OffscreenTarget::Pixel;

constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="200" height="100" fill="#00ff00"/></svg>)";

struct SpriteRendererTest : RenderTest {
    SpriteRenderer* Add(GameObject* o, const std::string& sprite) {
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    }
};

TEST_F(SpriteRendererTest, FollowsTheWorldTransformOfItsObject) {
    // 100 x 50 pixels: one unit by half a unit, 40 x 20 pixels on this screen.
    SpriteLibrary::CreateSolidColor("bar", {1, 0, 0, 1}, 100, 50);
    AddCamera();
    // The parent's scale also stretches the child's offset: 1 + 2 * 0.5 = 2 units, which is pixel
    // 100 + 2 * 40 = 180.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform().SetLocalPosition({0.5f, 0, 0});
    Add(child, "bar");
    Frame();
    // World centre (2, 0) -> (180, 200); 80 x 40 pixels.
    EXPECT_EQ(At(180, 200), (Px{255, 0, 0, 255}));
    // The bar covers x from 140 on, cut off by the screen edge at 200, and y from 180 to 220. So
    // 143 and 217 are just inside and 223 is just outside.
    EXPECT_EQ(At(143, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(180, 217), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(180, 223), (Px{0, 0, 0, 255}));

    // A quarter turn of the parent: centre at world (1, 1) -> (140, 240), now 40 wide and 80 tall.
    parent->transform().SetLocalEulerZ(90);
    Frame();
    // The child's offset of one unit now points up, and y counts upwards here, so the bar covers x
    // 120 to 160 and y 200 to 280. Its old centre must show the background again.
    EXPECT_EQ(At(140, 240), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(140, 277), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(163, 240), (Px{0, 0, 0, 255}));
    EXPECT_EQ(At(180, 200), (Px{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, FlipsAndTintsWithOpacity) {
    // Left half red, right half blue.
    std::vector<uint8_t> px;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            px.insert(px.end(), {uint8_t(x < 5 ? 255 : 0), 0, uint8_t(x < 5 ? 0 : 255), 255});
    // One unit is 40 screen pixels: the sprite covers x 80 to 120 and its colours meet at 100.
    SpriteLibrary::CreateFromPixels("halves", 10, 10, px, 10);  // one unit
    AddCamera();
    SpriteRenderer* sr = Add(GameObject::Create("Halves"), "halves");
    Frame();
    EXPECT_EQ(At(90, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(110, 200), (Px{0, 0, 255, 255}));
    sr->flipX = true;
    Frame();
    EXPECT_EQ(At(90, 200), (Px{0, 0, 255, 255}));
    EXPECT_EQ(At(110, 200), (Px{255, 0, 0, 255}));
    // Half see-through over the black background, set the way colour animation sets it.
    sr->gameObject().GetComponent<engine::IColorTarget>()->SetColor({1, 1, 1, 0.5f});
    Frame();
    Px p = At(110, 200);
    // The flip is still on, so this side is red: 255 * 0.5 = 127.5, with a slack of 2 for rounding
    // in the blend.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.b, 0);
    sr->SetEnabled(false);
    Frame();
    EXPECT_EQ(At(110, 200), (Px{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, MissingSpriteWarnsOnceAndDrawsNothing) {
    engine::LogCapture log;
    AddCamera();
    Add(GameObject::Create("A"), "no_such_sprite");
    Add(GameObject::Create("B"), "no_such_sprite");
    Add(GameObject::Create("C"), "another_missing");
    Frame(5);
    // Two objects and five frames ask for this name, yet it is reported once; the other name gets
    // a warning of its own.
    EXPECT_EQ(log.Count("\"no_such_sprite\" not found"), 1);
    EXPECT_EQ(log.Count("\"another_missing\" not found"), 1);
    EXPECT_EQ(At(100, 200), (Px{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, SvgIsRasterisedOncePerSizeAndAgainAfterAResize) {
    SpriteLibrary::CreateFromSvg("svg", kSvg);  // 2 x 1 units: 80 x 40 pixels
    AddCamera();
    SpriteRenderer* sr = Add(GameObject::Create("Svg"), "svg");
    // The counter belongs to the shared texture store, so the checks compare with its value before
    // the first frame, not with zero.
    auto rasterised = [] { return engine::Graphics::textures().stats().svgRasterisations; };
    uint64_t before = rasterised();
    Frame(10);
    EXPECT_EQ(rasterised(), before + 1);
    EXPECT_EQ(At(100, 200), (Px{0, 255, 0, 255}));
    EXPECT_EQ(At(100, 223), (Px{0, 0, 0, 255}));

    sr->transform().SetLocalScale({1.05f, 1.05f, 1});  // within the same raster size
    Frame(3);
    EXPECT_EQ(rasterised(), before + 1);
    // From 80 x 40 to 240 x 120 pixels, too large a step for the first raster to serve.
    sr->transform().SetLocalScale({3, 3, 1});
    Frame(3);
    EXPECT_EQ(rasterised(), before + 2);

    engine::Graphics::Resize(kWidth, kHeight + 1);  // the window changed: draw sharp at the new size
    Frame();
    EXPECT_EQ(rasterised(), before + 3);
}

TEST_F(SpriteRendererTest, SpriteFilesWithSidecarSettings) {
    namespace fs = std::filesystem;
    // The process id keeps test runs side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("hexpop-sprites-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sprites");
    std::ofstream(dir / "sprites" / "wide.svg") << kSvg;
    std::ofstream(dir / "sprites" / "dense.svg") << kSvg;
    // The temporary streams close at the end of their statements, so the files are complete before
    // the sprites are looked up.
    std::ofstream(dir / "sprites" / "dense.json") << R"({"pixelsPerUnit": 50, "pivot": [0, 0]})";
    engine::Resources::SetDataDir(dir);
    SpriteRenderer* wide = Add(GameObject::Create("Wide"), "wide");
    SpriteRenderer* dense = Add(GameObject::Create("Dense"), "dense");
    // The drawing is 200 x 100 pixels: 2 x 1 units without a sidecar, which means 100 pixels a
    // unit, and 4 x 2 at the 50 set in dense.json.
    EXPECT_EQ(wide->SpriteSize(), (engine::Vec2{2, 1}));
    EXPECT_EQ(dense->SpriteSize(), (engine::Vec2{4, 2}));
    EXPECT_EQ(SpriteLibrary::Find("dense")->pivot, (engine::Vec2{0, 0}));
    fs::remove_all(dir);
}

TEST_F(SpriteRendererTest, SvgSizeIsTheRasterisersOwn) {
    // Read from the document where that is plain, else from drawing it; either way as drawn.
    const std::string docs[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"><rect width="9" height="9"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64.5px" height='32px' viewBox="0 0 10 10"><rect width="9" height="9"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,300,150"><rect width="9" height="9"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg"
               width="2in" height="1in"><rect width="9" height="9"/></svg>)",
    };
    int i = 0;
    for (const std::string& doc : docs) {
        SCOPED_TRACE(doc);
        const engine::Sprite* s = SpriteLibrary::CreateFromSvg("measured" + std::to_string(i++), doc);
        ASSERT_NE(s, nullptr);
        // The stream reads the bytes of doc in place, so doc must outlive it. IMG_LoadSVG_RW
        // leaves the stream open, hence the close by hand.
        SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
        SDL_Surface* drawn = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(s->width, drawn->w);
        EXPECT_EQ(s->height, drawn->h);
        SDL_FreeSurface(drawn);
    }
}

}  // namespace
}  // namespace rendertest
