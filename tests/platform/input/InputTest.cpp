/*
 * Checks how queued pointer and key events turn into the state a frame sees. The Queue calls only
 * record, and BeginFrame applies what has gathered and works out which buttons and keys went down
 * or up in that frame. Held state lasts until a release, but the down and up edges are gone at the
 * next BeginFrame. Input is shared static state, so the fixture resets it around each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Checks button 0 only: whether it is held now, and whether it went down or up in the current
    // frame. The three are independent, since a quick tap has both edges without being held.
    static void ExpectPointer(bool held, bool down, bool up) {
        EXPECT_EQ(Input::GetMouseButton(0), held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), up);
    }
};

TEST_F(InputTest, TapWithinOneFrameIsSeenAsPressAndRelease) {
    Input::QueuePointerDown(10, 20);
    Input::QueuePointerUp(12, 22);
    ExpectPointer(false, false, false);  // nothing applies before the frame starts
    Input::BeginFrame();
    ExpectPointer(false, true, true);
    // Both events were applied in the same frame, so the position is that of the later one.
    EXPECT_EQ(Input::mousePosition().x, 12);
    EXPECT_EQ(Input::mousePosition().y, 22);
    Input::BeginFrame();
    ExpectPointer(false, false, false);
}

TEST_F(InputTest, PressHeldAcrossFramesThenReleased) {
    Input::QueuePointerDown(100, 200);
    Input::BeginFrame();
    ExpectPointer(true, true, false);

    Input::QueuePointerMove(150, 250);
    Input::BeginFrame();
    ExpectPointer(true, false, false);
    EXPECT_EQ(Input::mousePosition().x, 150);
    EXPECT_EQ(Input::mousePosition().y, 250);

    // A frame with no events at all must keep the button held.
    Input::BeginFrame();
    ExpectPointer(true, false, false);

    Input::QueuePointerUp(160, 260);
    Input::BeginFrame();
    ExpectPointer(false, false, true);
    EXPECT_EQ(Input::mousePosition().x, 160);

    // Release and a new press in one frame: both edges, and held again afterwards.
    Input::QueuePointerDown(1, 1);
    Input::BeginFrame();
    // The button was already held from the frame before, so the up edge comes from this release
    // and the down edge from the new press after it.
    Input::QueuePointerUp(1, 1);
    Input::QueuePointerDown(2, 2);
    Input::BeginFrame();
    ExpectPointer(true, true, true);
}

TEST_F(InputTest, MoveWithoutPressOnlyMovesAndOtherButtonsStayUp) {
    Input::QueuePointerMove(5, 6);
    Input::BeginFrame();
    ExpectPointer(false, false, false);
    EXPECT_EQ(Input::mousePosition().x, 5);
    EXPECT_EQ(Input::mousePosition().y, 6);

    Input::QueuePointerDown(5, 6);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // A negative button number reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, Keys) {
    Input::QueueKeyDown(KeyCode::W);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::L));

    // Auto-repeat while held is not a new press.
    Input::QueueKeyDown(KeyCode::W);
    Input::QueueKeyDown(KeyCode::Escape);
    // Escape is pressed and released within one frame, so it reports both edges but is not held,
    // just like a pointer tap.
    Input::QueueKeyUp(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    Input::QueueKeyUp(KeyCode::W);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));

    // Codes outside the enum are ignored rather than read out of bounds.
    for (KeyCode bad : {KeyCode::None, KeyCode::Count, static_cast<KeyCode>(999), static_cast<KeyCode>(-1)}) {
        // Each bad code is queued as well as read, so both writing and reading state must cope
        // with it.
        Input::QueueKeyDown(bad);
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKey(bad));
        EXPECT_FALSE(Input::GetKeyDown(bad));
    }
}

TEST_F(InputTest, ResetForgetsStateAndQueue) {
    Input::QueuePointerDown(1, 2);
    Input::QueueKeyDown(KeyCode::Space);
    Input::BeginFrame();
    // This key is still waiting in the queue when Reset comes, while Space has already been
    // applied. Both must be gone.
    Input::QueueKeyDown(KeyCode::M);
    Input::Reset();
    // Without this frame a leftover event would stay unnoticed in the queue.
    Input::BeginFrame();
    ExpectPointer(false, false, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::M));
    EXPECT_EQ(Input::mousePosition().x, 0);
}

}  // namespace
}  // namespace engine
