/*
 * Checks the screen's size, its dpi and the safe area derived from them, then the edge rule of
 * Rect. Screen is shared static state, so the fixture resets it before and after each of its
 * tests. A safe area set directly is lost on the next resize, while insets are kept and applied
 * again to the new size.
 */
#include "platform/device/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScreenTest : ::testing::Test {
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, DefaultsAndSettingTheSizeResetsTheSafeArea) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 420.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));

    Screen::SetSafeArea({0, 60, 1080, 1780});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1780}));

    // The safe area set above does not survive: it covers the whole new screen again.
    Screen::Set(720, 1280, 320);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));

    // A minimised window reports 0 x 0; keep the size usable as a divisor.
    Screen::Set(0, -5, 0);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // A dpi of 0 leaves the previous value in place, whereas width and height are raised to 1.
    EXPECT_EQ(Screen::dpi(), 320.0f);
}

TEST_F(ScreenTest, InsetsShapeTheSafeAreaAcrossResizes) {
    Screen::SetSafeInsets({.top = 132, .bottom = 102, .left = 0, .right = 0});
    // The rectangle starts at the bottom inset, so y counts upwards from the lower edge: y is 102
    // and the height is 1920 - 132 - 102 = 1686.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1080, 1686}));
    // A resized window keeps its stand-in notch.
    Screen::Set(1125, 2436, 460);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1125, 2202}));
    Screen::SetSafeInsets({.top = 0, .bottom = 0, .left = 40, .right = 60});
    EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 1025, 2436}));
    // Bands that meet leave a 1-pixel safe area rather than a negative one.
    Screen::Set(100, 100, 0);
    Screen::SetSafeInsets({.top = 80, .bottom = 80, .left = 500, .right = 0});
    // A left inset of 500 is more than the width of 100, so x stops at 99 to leave one pixel. The
    // top and bottom bands of 80 overlap, so the height becomes 1 at y = 80.
    EXPECT_EQ(Screen::safeArea(), (Rect{99, 80, 1, 1}));
    Screen::Reset();
    EXPECT_EQ(Screen::safeInsets(), SafeInsets{});
}

// The left and lower edges belong to the rectangle, while the far ones at 10 + 100 = 110 and 20 +
// 50 = 70 do not.
TEST(RectTest, ContainsIsHalfOpen) {
    const Rect r{10, 20, 100, 50};
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_TRUE(r.Contains(109.9f, 69.9f));
    EXPECT_FALSE(r.Contains(110, 30));
    EXPECT_FALSE(r.Contains(50, 70));
    EXPECT_FALSE(r.Contains(9.9f, 30));
    EXPECT_FALSE(r.Contains(50, 19.9f));
}

}  // namespace
}  // namespace engine
