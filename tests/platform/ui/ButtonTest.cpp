/*
 * Checks how a button turns pointer events into presses, clicks and tints. Each test queues events
 * at screen positions and runs a frame to have them handled, then compares the counters fed by the
 * button's listeners with the messages received by a separate counter object. Positions are in
 * pixels with y growing upwards on a 200 x 400 screen, so "Play" covers x 50..150 and y 180..220,
 * and "Other" covers y 80..120.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace rendertest {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Input;

// Counts the messages a button sends it.
class ClickCounter : public engine::Component {
public:
    int count = 0;
    void OnPlay() { ++count; }
    template <class B>
    static void Reflect(B& b) {
        // The scene below names this string as clickMessage, so the two must stay the same.
        b.Message("OnPlay", &ClickCounter::OnPlay);
    }
};
HEXPOP_COMPONENT(ClickCounter);

struct ButtonTest : RenderTest {
    // "Play" is 100 x 40 at the centre, with a label over it; "Other" sits lower down.
    void SetUp() override {
        RenderTest::SetUp();
        Build(R"({"objects": [{"name": "Counter", "components": [{"type": "ClickCounter"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"},
                {"type": "Button", "messageTarget": "Counter", "clickMessage": "OnPlay"}],
             "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play"}]}]},
            {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [100, 40]},
                {"type": "Image"}, {"type": "Button"}]}]}]})");
        play = GameObject::Find("Canvas/Play")->GetComponent<Button>();
        // Clicks are counted here as well as by message, which lets a test check both ways of
        // being told.
        play->onClick.Add([this] { ++clicks; });
        play->onPointerDown.Add([this] { ++downs; });
        play->onPointerUp.Add([this] { ++ups; });
    }
    // Down and Up each run their own frame, so a press and its release are handled in separate
    // frames.
    void Down(float x, float y) {
        Input::QueuePointerDown(x, y);
        Frame();
    }
    void Up(float x, float y) {
        Input::QueuePointerUp(x, y);
        Frame();
    }
    int Messages() const { return GameObject::Find("Counter")->GetComponent<ClickCounter>()->count; }

    Button* play = nullptr;
    int clicks = 0, downs = 0, ups = 0;
};

TEST_F(ButtonTest, ClickIsDownAndUpOnTheSameButton) {
    Down(100, 200);  // on the label: the press goes up to its button
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(play->isPressed());
    EXPECT_EQ(clicks, 0);
    // Another point than the press, but still on "Play"; a click needs the same button, not the
    // same spot.
    Up(110, 205);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Messages(), 1);
    EXPECT_FALSE(play->isPressed());

    Input::QueuePointerDown(100, 200);  // a tap within one frame counts too
    Input::QueuePointerUp(100, 200);
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressAndReleaseOnDifferentPlacesIsNoClick) {
    Down(100, 200);
    Up(100, 100);  // released over "Other"
    EXPECT_EQ(downs, 1);
    // The release is reported to the button that was pressed, even though the pointer is over
    // another one.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    Down(100, 100);  // pressed on "Other", released on "Play"
    Up(100, 200);
    // Still the one from the first part: the press went to "Other" and the release alone counts
    // for nothing on "Play".
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);

    Down(100, 200);
    play->gameObject().SetActive(false);  // gone before the release
    Up(100, 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(ButtonTest, NotInteractableTakesThePointerButDoesNothing) {
    play->interactable = false;
    Down(100, 200);
    Up(100, 200);
    // The counters only ever grow, so a sum of zero means that none of the three events came
    // through.
    EXPECT_EQ(downs + ups + clicks, 0);
    Input::QueuePointerMove(100, 200);
    Frame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
    EXPECT_EQ(play->GetComponent<engine::Image>()->tint, play->disabledColor);
}

TEST_F(ButtonTest, PressedTintWhileHeldOverIt) {
    auto* image = play->GetComponent<engine::Image>();
    Down(100, 200);
    EXPECT_EQ(image->tint, play->pressedColor);
    // Well above the top edge of "Play" at y 220.
    Input::QueuePointerMove(100, 300);  // dragged off while held
    Frame();
    EXPECT_EQ(image->tint, play->normalColor);
    // No new press is queued: the button is still held, so coming back over it is enough for the
    // pressed tint.
    Input::QueuePointerMove(100, 200);
    Frame();
    EXPECT_EQ(image->tint, play->pressedColor);
    Up(100, 200);
    EXPECT_EQ(image->tint, play->normalColor);
}

TEST_F(ButtonTest, ListenerThatHidesItsButtonOnReleaseStopsTheClick) {
    // The up event is delivered before the click, so a listener can still prevent the click by
    // hiding the button.
    play->onPointerUp.Add([this] { play->gameObject().SetActive(false); });
    Down(100, 200);
    Up(100, 200);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace rendertest
