/*
 * Checks what an image draws by reading single pixels after a frame, and how it takes its size
 * from its sprite. The fixture builds one half-filled red bar of 100 x 20 in the middle of the
 * screen; the tests change its fields and render again.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"

namespace rendertest {
namespace {

using Px = engine::OffscreenTarget::Pixel;

struct ImageTest : RenderTest {
    engine::Image* image = nullptr;
    void SetUp() override {
        RenderTest::SetUp();
        // At 64 x 32 the sprite differs from the bar in both directions, so SetNativeSize has a
        // visible effect.
        engine::SpriteLibrary::CreateSolidColor("ui_red", {1, 0, 0, 1}, 64, 32);
        Build(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [100, 20]},
                {"type": "Image", "sprite": "ui_red", "imageType": "Filled", "fillAmount": 0.5}]}]}]})");
        image = engine::GameObject::Find("Canvas/Bar")->GetComponent<engine::Image>();
    }
};

TEST_F(ImageTest, FilledShowsItsShareOfTheWidth) {
    // The bar spans x 50..150.
    Frame();
    EXPECT_EQ(At(55, 200), (Px{255, 0, 0, 255}));
    // Half of 100 pixels is lit, x 50..100, so 97 and 103 lie just either side of the edge.
    EXPECT_EQ(At(97, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(103, 200), (Px{0, 0, 0, 255}));
    image->fillOrigin = engine::Image::FillOrigin::Right;
    // A quarter from the right covers x 125..150, which puts the edge between 122 and 128.
    image->fillAmount = 0.25f;
    Frame();
    EXPECT_EQ(At(97, 200), (Px{0, 0, 0, 255}));
    EXPECT_EQ(At(122, 200), (Px{0, 0, 0, 255}));
    EXPECT_EQ(At(128, 200), (Px{255, 0, 0, 255}));
    image->fillAmount = 0;
    Frame();
    EXPECT_EQ(At(145, 200), (Px{0, 0, 0, 255}));
    // fillAmount is still 0 here; a simple image ignores it and draws its whole width.
    image->type = engine::Image::Type::Simple;
    Frame();
    EXPECT_EQ(At(55, 200), (Px{255, 0, 0, 255}));
}

TEST_F(ImageTest, NativeSizeAndPlainColourWithoutASprite) {
    image->SetNativeSize();
    EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vec2{64, 32}));
    image->sprite = "";
    image->type = engine::Image::Type::Simple;
    image->gameObject().GetComponent<engine::IColorTarget>()->SetColor({0, 1, 0, 1});  // as animation does
    Frame();
    EXPECT_EQ(At(100, 200), (Px{0, 255, 0, 255}));
    // The native height of 32 spans y 184..216, so this point is just above the image.
    EXPECT_EQ(At(100, 218), (Px{0, 0, 0, 255}));
}

}  // namespace
}  // namespace rendertest
