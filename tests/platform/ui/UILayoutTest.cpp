/*
 * Checks where UI elements land on the screen, which of them is drawn on top and which one a
 * pointer hits. Tests put a scene together as JSON text, build it, and then either ask UILayout
 * for bounds and hits or run a frame and read pixels; several compare the two, since drawing order
 * and hit order must agree. Unless a test sets another size, the screen is 200 x 400 with y
 * growing upwards, so its centre is (100, 200).
 */
#include "platform/ui/UILayout.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace rendertest {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::UILayout;
using engine::Vec2;
using Px = engine::OffscreenTarget::Pixel;

struct UILayoutTest : RenderTest {
    // Returns the JSON of one object with a RectTransform. rect is placed straight after a comma,
    // so it must hold at least one field. extra is one or more whole component objects, and
    // children is a list of objects joined by commas, without the brackets; both may be left out.
    static std::string Element(const std::string& name, const std::string& rect,
                               const std::string& extra = "", const std::string& children = "") {
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", )" + rect + "}" +
               (extra.empty() ? "" : ", " + extra) + "]" +
               (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
    }
    // Wraps the children in a scene whose one root object is "Canvas", the name that Get looks
    // for. canvasExtra adds components beside the Canvas, such as a CanvasScaler.
    static GameObject* Canvas(const std::string& children, const std::string& canvasExtra = "") {
        return Build(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"})" +
                     (canvasExtra.empty() ? "" : ", " + canvasExtra) + R"(], "children": [)" + children +
                     "]}]}");
    }
    // The path starts below the canvas, as in "P/C". The result of the search is used without a
    // check, so the object must exist.
    static GameObject* Get(const std::string& path) {
        return &GameObject::Find("Canvas")->transform().Find(path)->gameObject();
    }
    static Rect ScreenRect(const std::string& path) {
        return UILayout::PlacementOf(*Get(path))->ScreenBounds();
    }
};

// Matching 0 takes the width ratio and 1 the height ratio. For 1080 x 1080 against 540 x 960 these
// are 2 and 1.125, and 0.5 gives their geometric mean, the square root of 2.25, which is 1.5. At
// 1080 x 1920 both ratios are 2, so the match value makes no difference.
TEST_F(UILayoutTest, CanvasScalerMatchesWidthHeightOrBetween) {
    struct Case {
        int w, h;
        const char* scaler;
        float expected;
    };
    const Case cases[] = {
        {1080, 1920, R"("referenceResolution": [540, 960], "matchWidthOrHeight": 0)", 2},
        {1080, 1920, R"("referenceResolution": [540, 960], "matchWidthOrHeight": 1)", 2},
        {1080, 1080, R"("referenceResolution": [540, 960], "matchWidthOrHeight": 0)", 2},
        {1080, 1080, R"("referenceResolution": [540, 960], "matchWidthOrHeight": 1)", 1.125f},
        {1080, 1080, R"("referenceResolution": [540, 960], "matchWidthOrHeight": 0.5)",
         1.5f},  // on a log scale
        {1080, 1080, R"("uiScaleMode": "ConstantPixelSize", "scaleFactor": 1.5)", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaler);
        // Clears what the previous case built before the new screen size and canvas are set.
        engine::FrameLoop::Reset();
        engine::Screen::Set(c.w, c.h, 100);
        // The first piece has to be a std::string, as two character pointers cannot be added.
        GameObject* canvas = Canvas("", std::string(R"({"type": "CanvasScaler", )") + c.scaler + "}");
        EXPECT_NEAR(canvas->GetComponent<engine::Canvas>()->scaleFactor(), c.expected, 1e-4);
    }
}

// An element's size is its anchor span times the parent's size, plus sizeDelta; its pivot sits at
// the anchor plus anchoredPosition. In the top-right case the pivot is at (200 - 10, 400 - 10),
// and taking off the full 50 x 20 gives the corner (140, 370). In the stretched case 200 - 20
// leaves 180, centred with 10 on either side.
TEST_F(UILayoutTest, RectTransformPlacesWithinItsParent) {
    struct Case {
        const char* what;
        std::string canvasExtra;
        std::string elements;
        const char* path;
        Rect expected;
    };
    // With a scale factor of 2, an offset of 10 units moves the centre to x 120, and 10 units of
    // size become 20 pixels, so the left edge is 110. In the nested case P covers x 50..150 and y
    // 100..300; C hangs with its lower right corner on P's, at (150, 100), and so starts at x 130.
    const Case cases[] = {
        {"centred", "", Element("E", R"("sizeDelta": [100, 50])"), "E", {50, 175, 100, 50}},
        {"stretched with a margin",
         "",
         Element("E", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20])"),
         "E",
         {10, 10, 180, 380}},
        {"bottom-left corner",
         "",
         Element(
             "E",
             R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [5, 7], "sizeDelta": [30, 40])"),
         "E",
         {5, 7, 30, 40}},
        {"top-right corner",
         "",
         Element(
             "E",
             R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [50, 20])"),
         "E",
         {140, 370, 50, 20}},
        {"canvas units are scaled",
         R"({"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2})",
         Element("E", R"("anchoredPosition": [10, 0], "sizeDelta": [10, 10])"),
         "E",
         {110, 190, 20, 20}},
        {"inside a parent",
         "",
         Element(
             "P", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200])", "",
             Element("C",
                     R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [20, 20])")),
         "P/C",
         {130, 100, 20, 20}},
        {"no RectTransform fills its parent",
         "",
         Element("P", R"("sizeDelta": [60, 60])", "", R"({"name": "Plain"})"),
         "P/Plain",
         {70, 170, 60, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ScreenRect finds the canvas by name, so the one from the previous case has to be gone
        // first.
        engine::FrameLoop::Reset();
        Canvas(c.elements, c.canvasExtra);
        Rect r = ScreenRect(c.path);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    }
}

TEST_F(UILayoutTest, ScaleAndRotationOfTheObjectActAroundThePivot) {
    Canvas(
        R"({"name": "E", "scale": 2, "rotation": 90, "components": [{"type": "RectTransform", "sizeDelta": [40, 10]}, {"type": "Image"}]})");
    // 40 x 10 at the centre, doubled and turned upright: 20 wide and 80 tall around (100, 200).
    Rect r = ScreenRect("E");
    EXPECT_NEAR(r.x, 90, 1e-3);
    EXPECT_NEAR(r.width, 20, 1e-3);
    EXPECT_NEAR(r.y, 160, 1e-3);
    EXPECT_NEAR(r.height, 80, 1e-3);
    // Unturned, the shape would only reach from y 190 to 210, so this hit shows that the rotation
    // is taken into account.
    EXPECT_EQ(UILayout::Raycast({100, 235}), Get("E"));
    EXPECT_EQ(UILayout::Raycast({115, 200}), nullptr);  // inside the unturned shape, outside the turned one
}

TEST_F(UILayoutTest, LaterSiblingsDrawOnTopAndAreHitFirst) {
    // Two overlapping squares; the later one (blue) is on top, with a child of the first in a corner.
    Canvas(
        Element("Red", R"("anchoredPosition": [-20, 0], "sizeDelta": [80, 80])",
                R"({"type": "Image", "color": "#ff0000"})",
                Element("Corner",
                        R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [10, 10])",
                        R"({"type": "Image", "color": "#00ff00"})")) +
        "," +
        Element("Blue", R"("anchoredPosition": [20, 0], "sizeDelta": [80, 80])",
                R"({"type": "Image", "color": "#0000ff"})"));
    // Red covers x 40..120 and Blue x 80..160, both y 160..240. The point (100, 200) lies in both,
    // (45, 200) only in Red, and (45, 165) also in the 10 x 10 Corner.
    GameObject* red = Get("Red");
    GameObject* blue = Get("Blue");
    Frame();
    EXPECT_EQ(At(100, 200), (Px{0, 0, 255, 255}));
    EXPECT_EQ(UILayout::Raycast({100, 200}), blue);
    EXPECT_EQ(UILayout::Raycast({45, 200}), red);
    EXPECT_EQ(UILayout::Raycast({45, 165}), Get("Red/Corner"));  // children above their parent
    EXPECT_EQ(UILayout::Raycast({5, 5}), nullptr);

    // Now the first child, so Blue is drawn before Red and hit after it.
    blue->transform().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(At(100, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(UILayout::Raycast({100, 200}), red);

    red->SetActive(false);  // inactive: neither drawn nor hit
    Frame();
    EXPECT_EQ(At(100, 200), (Px{0, 0, 255, 255}));
    EXPECT_EQ(UILayout::Raycast({100, 200}), blue);
    // Corner is gone along with its inactive parent.
    EXPECT_EQ(UILayout::Raycast({45, 165}), nullptr);

    red->SetActive(true);
    // Only Red's own graphic is changed. It still covers Blue on the screen, which is why the
    // pixel is red while the hit is Blue.
    red->GetComponent<engine::Graphic>()->raycastTarget = false;  // drawn, but the pointer passes through
    Frame();
    EXPECT_EQ(At(100, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(UILayout::Raycast({100, 200}), blue);
}

// "Front" comes first in the scene and would lie underneath by the order of the objects alone, so
// only its sortingOrder can bring it to the top.
TEST_F(UILayoutTest, HigherCanvasOrderIsOnTopAndHitFirst) {
    Build(R"({"objects": [
        {"name": "Front", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [{"name": "F", "components": [
            {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image", "color": "#00ff00"}]}]},
        {"name": "Back", "components": [{"type": "Canvas"}], "children": [{"name": "B", "components": [
            {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image", "color": "#ff0000"}]}]}]})");
    Frame();
    EXPECT_EQ(At(100, 200), (Px{0, 255, 0, 255}));
    EXPECT_EQ(UILayout::Raycast({100, 200})->name, "F");
}

TEST_F(UILayoutTest, PointerOverUIFollowsThePointerAtAnyTime) {
    Canvas(Element("Panel", R"("sizeDelta": [50, 50])", R"({"type": "Image"})") + "," +
           Element("Label", R"("anchoredPosition": [0, 100], "sizeDelta": [50, 50])",
                   R"({"type": "Text", "text": "hi", "raycastTarget": false})"));
    engine::Input::QueuePointerMove(100, 200);
    Frame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
    engine::Input::QueuePointerMove(100, 300);  // over a graphic that lets the pointer through
    Frame();
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
    // The pointer has not moved from (100, 300), inside Label's y 275..325. The answer is worked
    // out when asked, so the change shows at once.
    Get("Label")->GetComponent<engine::Graphic>()->raycastTarget = true;
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());  // no frame needed
}

}  // namespace
}  // namespace rendertest
