/*
 * Draws lines built from JSON through a camera and samples single pixels on and just beside them,
 * checking width, colour gradient, choice of space and the degenerate case.
 */
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"

namespace rendertest {
namespace {

using Px = engine::OffscreenTarget::Pixel;

struct LineRendererTest : RenderTest {};

TEST_F(LineRendererTest, DrawsItsWidthAlongThePointsInWorldOrLocalSpace) {
    AddCamera();
    engine::GameObject* o = Build(R"({"objects": [{"name": "Line", "position": [0, 3, 0], "components": [
        {"type": "LineRenderer", "points": [[-2, 0], [0, 0], [0, -4]], "startWidth": 0.5, "endWidth": 0.5,
         "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1]}]}]})");
    Frame();
    // World space: across to (0, 0) then down; 20 pixels wide; red turning blue along it.
    Px start = At(25, 200);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 60);
    EXPECT_EQ(At(25, 215), (Px{0, 0, 0, 255}));
    Px end = At(100, 45);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 60);
    EXPECT_EQ(At(115, 45), (Px{0, 0, 0, 255}));

    o->GetComponent<engine::LineRenderer>()->useWorldSpace = false;  // now 3 units higher, with its object
    Frame();
    EXPECT_EQ(At(25, 200), (Px{0, 0, 0, 255}));
    EXPECT_GT(At(25, 320).r, 200);
}

TEST_F(LineRendererTest, FewerThanTwoDistinctPointsDrawNothing) {
    AddCamera();
    Build(R"({"objects": [{"name": "Dot", "components": [
        {"type": "LineRenderer", "points": [[0, 0], [0, 0]], "startWidth": 1, "endWidth": 1}]}]})");
    Frame();
    // A dot one unit wide would cover this centre pixel.
    EXPECT_EQ(At(100, 200), (Px{0, 0, 0, 255}));
}

}  // namespace
}  // namespace rendertest
