/*
 * Checks curve values between keyframes against numbers worked out by hand, and the slopes keys
 * get when they are added or when a tangent mode is applied. A table of cases feeds one
 * parameterised test that calls Evaluate on a ready-made curve. The plain tests after it change
 * one curve step by step, so their later expectations rest on the keys left by the earlier calls.
 * The numbers follow the cubic Hermite form, where a segment takes its slopes from the two keys
 * around it, scaled by the time between them.
 */
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// One row of the table: the curve evaluated at t must give expected. The label is printed on
// failure and also becomes the test's name, so two labels must differ in more than punctuation.
struct EvalCase {
    std::string what;
    AnimationCurve curve;
    float t;
    float expected;
};

class CurveEvaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(CurveEvaluate, GivesTheHandComputedValue) {
    const EvalCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

// As an out slope this turns the segment into a step: between (0, 1) and (1, 7) the value is still
// 1 at t = 0.9.
const float kInf = std::numeric_limits<float>::infinity();
// Hermite of (0, 0, out 2) to (2, 4, in 0): h10·dt·m0 + h01·v1; at s = 0.5 that is 0.125·2·2 + 0.5·4.
const AnimationCurve kSloped{{0, 0, 0, 2}, {2, 4, 0, 0}};

// Keys given as just time and value are flat, so their segment follows 3s² - 2s³: at s = 0.25 that
// is 0.1875 - 0.03125 = 0.15625, and a rise of 10 gives 1.5625.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluate,
    ::testing::Values(
        EvalCase{"empty curve", AnimationCurve{}, 3, 0},
        EvalCase{"one key, before", AnimationCurve{{1, 5}}, -3, 5},
        EvalCase{"one key, after", AnimationCurve{{1, 5}}, 10, 5},
        EvalCase{"at first key", AnimationCurve{{1, 3}, {2, 5}, {4, -1}}, 1, 3},
        EvalCase{"at middle key", AnimationCurve{{1, 3}, {2, 5}, {4, -1}}, 2, 5},
        EvalCase{"at last key", AnimationCurve{{1, 3}, {2, 5}, {4, -1}}, 4, -1},
        EvalCase{"holds first value before", AnimationCurve{{1, 3}, {2, 5}}, 0, 3},
        EvalCase{"holds last value after", AnimationCurve{{1, 3}, {2, 5}}, 9, 5},
        EvalCase{"flat keys: smoothstep at a quarter", AnimationCurve{{0, 0}, {1, 10}}, 0.25f, 1.5625f},
        EvalCase{"flat keys: half way", AnimationCurve{{0, 0}, {1, 10}}, 0.5f, 5},
        EvalCase{"slopes scaled by the interval, middle", kSloped, 1, 2.5f},
        // s = 0.25: h10 = 0.140625, h01 = 0.15625 -> 0.140625·2·2 + 0.15625·4.
        EvalCase{"slopes scaled by the interval, quarter", kSloped, 0.5f, 1.1875f},
        // Only the left key's out slope and the right key's in slope shape the segment.
        EvalCase{"ignores left in and right out slopes", AnimationCurve{{0, 0, 100, 2}, {2, 4, 0, -100}}, 1,
                 2.5f},
        EvalCase{"segment picked by time", AnimationCurve{{0, 0}, {1, 10}, {2, 0}}, 1.5f, 5},
        EvalCase{"keys sorted on construction", AnimationCurve{{2, 4, 0, 0}, {0, 0, 0, 2}}, 1, 2.5f},
        EvalCase{"infinite slope steps", AnimationCurve{{0, 1, 0, kInf}, {1, 7}}, 0.9f, 1},
        EvalCase{"Linear helper", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        EvalCase{"Linear helper, reversed", AnimationCurve::Linear(2, 4, 0, 0), 1.5f, 3},
        EvalCase{"EaseInOut helper", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        EvalCase{"EaseInOut helper, late start", AnimationCurve::EaseInOut(1, 2, 3, 4), 0, 2}),
    [](const auto& tc) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces,
        // commas and colons of the label are replaced.
        std::string n = tc.param.what;
        for (char& ch : n) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(AnimationCurve, AddKeyTakesItsSlopeFromItsNeighboursAndLeavesThemAlone) {
    AnimationCurve c{{0, 0}, {2, 4}};
    // AddKey returns the index at which the key lands in time order, here between the two that
    // exist.
    EXPECT_EQ(c.AddKey(1, 1), 1);
    EXPECT_FLOAT_EQ(c[1].inTangent, 2);  // (4 - 0) / (2 - 0)
    EXPECT_FLOAT_EQ(c[1].outTangent, 2);
    EXPECT_FLOAT_EQ(c[0].outTangent, 0);
    EXPECT_FLOAT_EQ(c[2].inTangent, 0);

    // A key added at either end has one neighbour, so its slope is that of the straight line to
    // it.
    EXPECT_EQ(c.AddKey(3, 10), 3);
    EXPECT_FLOAT_EQ(c[3].inTangent, 6);  // one-sided: (10 - 4) / (3 - 2)
    EXPECT_EQ(c.AddKey(-1, 2), 0);
    EXPECT_FLOAT_EQ(c[0].outTangent, -2);  // one-sided: (0 - 2) / (0 - -1)
    EXPECT_FLOAT_EQ(c[1].outTangent, 0);   // the old first key keeps its slope

    std::vector<float> times;
    for (auto& k : c.keys()) times.push_back(k.time);
    EXPECT_EQ(times, (std::vector<float>{-1, 0, 1, 2, 3}));
    // Between (1, 1, slope 2) and (2, 4, slope 0): h00·1 + h10·2 + h01·4 at s = 0.5.
    EXPECT_NEAR(c.Evaluate(1.5f), 0.5f + 0.25f + 2.f, 1e-5f);
}

TEST(AnimationCurve, AddKeyEdgeCases) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 5), 0);
    EXPECT_FLOAT_EQ(c[0].inTangent, 0);  // alone: flat
    // A refused key returns -1 and leaves the old one as it was: the value at 1 is still 5, not 9.
    EXPECT_EQ(c.AddKey(1, 9), -1);       // a key already sits there
    EXPECT_EQ(c.length(), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
    EXPECT_EQ(c.AddKey(Keyframe{2, 0, 3, 4}), 1);
    EXPECT_FLOAT_EQ(c[1].inTangent, 3);  // explicit slopes are kept
    EXPECT_FLOAT_EQ(c[1].outTangent, 4);
}

// SetTangents rewrites the slopes of keys already in the curve, so one curve can go through the
// three modes in turn. In linear mode the middle key needs a different slope on each side: 2
// coming in from (0, 0), and 0 going out to (3, 2).
TEST(AnimationCurve, TangentModesForBareKeys) {
    AnimationCurve c{{0, 0}, {1, 2}, {3, 2}};
    c.SetTangents(AnimationCurve::TangentMode::Linear);
    EXPECT_NEAR(c.Evaluate(0.5f), 1, 1e-5f);
    EXPECT_NEAR(c.Evaluate(2), 2, 1e-5f);
    c.SetTangents(AnimationCurve::TangentMode::Smooth);
    EXPECT_FLOAT_EQ(c[1].outTangent, 2.f / 3.f);  // (2 - 0) / (3 - 0)
    EXPECT_FLOAT_EQ(c[2].inTangent, 0);           // (2 - 2) / (3 - 1)
    c.SetTangents(AnimationCurve::TangentMode::Flat);
    EXPECT_FLOAT_EQ(c[1].outTangent, 0);
}

}  // namespace
