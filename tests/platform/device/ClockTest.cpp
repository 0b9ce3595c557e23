#include "platform/device/Clock.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

// Readable failure messages; identical in every test file that prints dates.
inline void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.ToString();
}

namespace {

struct ClockTest : ::testing::Test {
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetAndAdvance) {
    Clock::Set(DateTime(2026, 12, 22, 23, 59, 0));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 22, 23, 59, 0));
    Clock::Advance(60);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 23));
    // Fractions add up instead of being rounded away one by one.
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 23));
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 23, 0, 0, 1));
    Clock::Advance(-3601);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 22, 23));
    // Setting again starts over.
    Clock::Set(DateTime(2030, 6, 1));
    EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 1));
}

TEST_F(ClockTest, UseSystemLeavesTheSetTime) {
    Clock::Set(DateTime(1999, 1, 1));
    Clock::UseSystem();
    EXPECT_GE(Clock::Now().year, 2024);
    // Advancing from system time pins it there first.
    Clock::Advance(2 * 86400);
    EXPECT_GE(Clock::Now().year, 2024);
    EXPECT_EQ(Clock::Now(), Clock::Now());
}

}  // namespace
}  // namespace engine
