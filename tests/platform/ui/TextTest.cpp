/*
 * Checks when a text is rendered anew and where its glyphs end up. Rendering is counted through
 * the texture statistics, while placement is measured from the box around the lit pixels of the
 * finished frame. The fixture shows one white text on black in a 180 x 300 rectangle, so glyph
 * shapes need only rough tolerances.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTestSupport.h"

namespace rendertest {
namespace {

using engine::Rect;

struct TextTest : RenderTest {
    engine::Text* text = nullptr;
    void SetUp() override {
        RenderTest::SetUp();
        Build(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [180, 300]},
                {"type": "Text", "text": "Hello", "fontSize": 20, "color": "#ffffff"}]}]}]})");
        text = engine::GameObject::Find("Canvas/T")->GetComponent<engine::Text>();
    }
    // A running total, so tests compare it with an earlier reading and not with a fixed number.
    static uint64_t Renders() { return engine::Graphics::textures().stats().textRenders; }
    // The box around every lit pixel (the background is black).
    Rect Ink() const {
        // Start inside out, so the first lit pixel sets all four edges. If x1 is still -1 at the
        // end, nothing was lit.
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                auto p = At(x, y);
                // The sum of the three channels must pass 60, which leaves out the faintest edge
                // pixels.
                if (p.r + p.g + p.b > 60) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        // Both end pixels belong to the box, hence the + 1: columns 10 to 19 are 10 wide.
        return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }
};

TEST_F(TextTest, RendersAgainOnlyWhenWhatItShowsChanges) {
    // Taken before the first frame, so the initial render is the one counted after five frames.
    uint64_t before = Renders();
    Frame(5);
    EXPECT_EQ(Renders(), before + 1);
    text->color = {1, 0, 0, 1};  // colour is applied when drawing
    Frame(2);
    EXPECT_EQ(Renders(), before + 1);
    text->text = "Hello again";
    Frame(3);
    EXPECT_EQ(Renders(), before + 2);
    text->fontSize = 30;
    Frame();
    EXPECT_EQ(Renders(), before + 3);
}

TEST_F(TextTest, LinesAndAlignmentWithinItsRectangle) {
    // The rectangle spans x 10..190 and y 50..350.
    Frame();
    Rect one = Ink();
    EXPECT_NEAR(one.x, 10, 4);  // upper left
    // y grows upwards, so the top of the ink is y + height.
    EXPECT_NEAR(one.y + one.height, 350, 8);
    text->text = "Hello\nHello\nHello";
    Frame();
    Rect three = Ink();
    EXPECT_NEAR(three.height, one.height + 2 * 23.5f, 6);  // two more lines of about 1.17 em
    EXPECT_NEAR(three.width, one.width, 1);

    text->alignment = engine::TextAnchor::LowerRight;
    Frame();
    Rect low = Ink();
    EXPECT_NEAR(low.x + low.width, 190, 4);
    EXPECT_NEAR(low.y, 50, 8);

    text->alignment = engine::TextAnchor::MiddleCenter;
    text->text = "a long line that has to wrap to fit";
    Frame();
    Rect wrapped = Ink();
    EXPECT_LE(wrapped.width, 180);
    // Wrapping shows as height: the ink must be clearly taller than the single line measured at
    // the start.
    EXPECT_GT(wrapped.height, one.height * 1.5f);
    EXPECT_NEAR(wrapped.x + wrapped.width / 2, 100, 6);
    EXPECT_NEAR(wrapped.y + wrapped.height / 2, 200, 8);
}

TEST_F(TextTest, BestFitShrinksOnlyAnUnwrappedTextTooWideForItsRectangle) {
    text->wrap = false;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontSize = 60;
    text->text = "88888";
    Frame();
    float full = Ink().width;
    // Without an overflow here the shrinking below would prove nothing, so the test ends at once.
    ASSERT_GT(full, 180);  // runs out of its rectangle
    text->bestFit = true;
    Frame();
    Rect fitted = Ink();
    EXPECT_LE(fitted.width, 180);
    // The lower bound catches a fit that shrinks further than it has to.
    EXPECT_GT(fitted.width, 150);  // as large as still fits
    EXPECT_NEAR(fitted.x + fitted.width / 2, 100, 3);
    text->text = "88";  // fits as it is
    Frame();
    float kept = Ink().width;
    text->bestFit = false;
    Frame();
    // Exactly equal, because a text that already fits must keep its font size with bestFit on.
    EXPECT_EQ(kept, Ink().width);
}

TEST_F(TextTest, UnknownFontFallsBackOnceToTheDefault) {
    engine::LogCapture log;
    text->font = "NoSuchFont";
    Frame(3);
    // Three frames draw with the missing font, yet the warning appears once.
    EXPECT_EQ(log.Count("font \"NoSuchFont\" not found"), 1);
    EXPECT_GT(Ink().width, 0);
}

}  // namespace
}  // namespace rendertest
