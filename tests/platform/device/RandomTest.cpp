/*
 * Checks that Random gives repeatable numbers from a seed and keeps separate streams for the game,
 * for looks and for creatures. A scope object switches the stream until it is destroyed, so draws
 * made inside it must not shift the numbers drawn outside. The generator is shared static state,
 * which is why the tests that compare sequences or collect many draws seed it first. The rest
 * covers the bounds: integer ranges leave out the upper end, float ranges may reach both.
 */
#include "platform/device/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Reseeds and then mixes the three kinds of draw, so two results are equal only if all of them
// follow the seed. The argument types pick the overload: 0 and 1000 draw an int, -2.0f and 2.0f a
// float.
std::vector<double> Draw(uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-2.0f, 2.0f));
        out.push_back(Random::Value());
    }
    return out;
}

TEST(RandomTest, SameSeedSameSequence) {
    EXPECT_EQ(Draw(7), Draw(7));
    EXPECT_NE(Draw(7), Draw(8));
}

TEST(RandomTest, DrawsForLooksLeaveTheGameStreamAsItWas) {
    Random::Seed(3);
    // This is the reference sequence, drawn with no scope open.
    std::vector<int> plain;
    for (int i = 0; i < 20; ++i) plain.push_back(Random::Range(0, 1000));

    Random::Seed(3);
    std::vector<int> withLooks, looks, looksAgain;
    for (int i = 0; i < 20; ++i) {
        {
            Random::LooksScope scope;
            // Opening a second scope inside the first must change nothing, and the game's stream
            // may only return once both have closed at the end of the block.
            Random::LooksScope nested;
            looks.push_back(Random::Range(0, 1000));
            // The value is dropped, but the draw still moves the looks stream on. The last loop
            // repeats it for that reason, otherwise its numbers would not line up with looks.
            Random::Value();
        }
        withLooks.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(withLooks, plain);
    EXPECT_NE(looks, std::vector<int>(plain.begin(), plain.end())) << "a stream of its own";

    // This run opens a single scope and draws nothing from the game's stream, yet must give the
    // same looks. They therefore depend on the seed alone, not on nesting or on game draws in
    // between.
    Random::Seed(3);
    for (int i = 0; i < 20; ++i) {
        Random::LooksScope scope;
        looksAgain.push_back(Random::Range(0, 1000));
        Random::Value();
    }
    EXPECT_EQ(looksAgain, looks) << "seeded with the game's stream";
}

TEST(RandomTest, CreatureDrawsLeaveTheGameAndLooksStreamsAsTheyWere) {
    // Plays the same 20 rounds with or without creature draws and returns what the game and looks
    // streams gave, so the two runs can be compared as a pair.
    auto run = [](bool creatures) {
        Random::Seed(5);
        std::vector<int> game, looks;
        for (int i = 0; i < 20; ++i) {
            if (creatures) {
                Random::CreaturesScope scope;
                Random::Range(0, 1000);
                {
                    // A look drawn inside a creature's scope takes the looks stream.
                    Random::LooksScope inner;
                    looks.push_back(Random::Range(0, 1000));
                }
                // Drawn after the inner scope has closed, so the creature scope is used again once
                // a nested one has ended.
                Random::Value();
            } else {
                Random::LooksScope inner;
                looks.push_back(Random::Range(0, 1000));
            }
            game.push_back(Random::Range(0, 1000));
        }
        return std::pair{game, looks};
    };
    EXPECT_EQ(run(true), run(false));
}

TEST(RandomTest, SequenceIsPinned) {
    // Seeded levels and replays depend on these exact numbers on every platform (checked
    // against an independent mt19937_64 implementation).
    Random::Seed(2026);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{1, 20, 41, 6, 74, 61, 84, 57}));
    // This draw follows the eight integers, so it also pins how far they moved the stream.
    EXPECT_FLOAT_EQ(Random::Value(), 0.76333903f);
}

TEST(RandomTest, IntRangeExcludesUpperBoundAndCoversEveryValue) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values from -3 to 3 make seven, and 4 is left out.
    EXPECT_EQ(seen.size(), 7u);

    // The widest range neither overflows nor leaves its bounds.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FloatRangeSpansBothEnds) {
    Random::Seed(3);
    // Each starts at the opposite end, so that the draws pull them apart.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);

    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 100; ++i) {
        // Reversed float bounds still give a value between the two, unlike the integer overload,
        // which returns its first argument.
        const float v = Random::Range(1.0f, -1.0f);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace engine
