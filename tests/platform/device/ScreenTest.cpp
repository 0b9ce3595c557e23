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

    Screen::Set(720, 1280, 320);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));

    // A minimised window reports 0 x 0; keep the size usable as a divisor.
    Screen::Set(0, -5, 0);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    EXPECT_EQ(Screen::dpi(), 320.0f);
}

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
