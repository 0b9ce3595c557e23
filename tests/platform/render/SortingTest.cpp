/*
 * Checks the order in which renderers are drawn, first as a list of names taken from RenderSystem,
 * then as pixels of finished frames. Square writes one object as JSON text and the fixture's Build
 * turns the text into scene objects, so layers, orders and the enabled and active flags pass
 * through the scene builder too.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"

namespace rendertest {
namespace {

struct SortingTest : RenderTest {
    // The arguments are pasted into the JSON unescaped, so they must not hold quotes or
    // backslashes. Callers put the commas between objects.
    static std::string Square(const std::string& name, const std::string& sprite, const std::string& layer,
                              int order, float x = 0, bool enabled = true, bool active = true) {
        return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "position": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "SpriteRenderer", "enabled": )" +
               (enabled ? "true" : "false") + R"(, "sprite": ")" + sprite + R"(", "sortingLayerName": ")" +
               layer + R"(", "sortingOrder": )" + std::to_string(order) + "}]}";
    }
};

TEST_F(SortingTest, OrderIsLayerThenOrderThenCreation) {
    engine::LogCapture log;
    AddCamera();
    Build(R"({"objects": [)" + Square("A", "s", "MiddleGround", 0) + "," + Square("B", "s", "Default", 5) +
          "," + Square("C", "s", "Default", -1) + "," + Square("D", "s", "MiddleGround", 0) + "," +
          Square("E", "s", "NoSuchLayer", 2) + "," + Square("F", "s", "UI layer", -100) + "," +
          Square("G", "s", "Default", 0, 0, false) + "," + Square("H", "s", "Default", 0, 0, true, false) +
          "]}");
    // Default holds C (-1), E (2) and B (5); then come A and D of MiddleGround, which tie and keep
    // creation order; then F, whose -100 counts only within its own layer. Asking twice must
    // change neither the order nor the number of warnings.
    for (int pass = 0; pass < 2; ++pass) {
        std::string names;
        for (engine::Renderer* r : engine::RenderSystem::DrawOrder()) names += r->gameObject().name;
        // An unknown layer sorts as Default; disabled renderers and inactive objects are left out.
        EXPECT_EQ(names, "CEBADF");
    }
    EXPECT_EQ(log.Count("sorting layer \"NoSuchLayer\""), 1);
}

TEST_F(SortingTest, LaterInOrderIsDrawnOnTop) {
    engine::SpriteLibrary::CreateSolidColor("red", {1, 0, 0, 1}, 100, 100);
    engine::SpriteLibrary::CreateSolidColor("green", {0, 1, 0, 1}, 100, 100);
    engine::SpriteLibrary::CreateSolidColor("blue", {0, 0, 1, 1}, 100, 100);
    AddCamera();
    // Left pair: the higher layer wins over a higher order. Right pair: equal keys, the later wins.
    Build(R"({"objects": [)" + Square("Red", "red", "MiddleGround", 0, -1) + "," +
          Square("Blue", "blue", "Default", 100, -1) + "," + Square("Green1", "green", "Default", 3, 1) +
          "," + Square("Red2", "red", "Default", 3, 1) + "]}");
    Frame();
    using Px = engine::OffscreenTarget::Pixel;
    // The pair at x = -1 is centred on pixel 100 - 40 = 60, the pair at x = 1 on 140.
    EXPECT_EQ(At(60, 200), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(140, 200), (Px{255, 0, 0, 255}));
    // From 3 down to 2 puts Red2 below Green1, and the next frame must show it.
    engine::GameObject::Find("Red2")->GetComponent<engine::Renderer>()->sortingOrder = 2;
    Frame();
    EXPECT_EQ(At(140, 200), (Px{0, 255, 0, 255}));
}

}  // namespace
}  // namespace rendertest
