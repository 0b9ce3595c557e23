#pragma once
// Fixture for drawing tests: a clean engine, an offscreen software target of a fixed size (no
// display needed), a seeded random source, and scene objects built from JSON text.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/SceneBuilder.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "support/EngineTest.h"

namespace rendertest {

class RenderTest : public enginetest::EngineTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 400;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Reset();
        engine::Random::Seed(7);
        target = std::make_unique<engine::OffscreenTarget>(kWidth, kHeight);
        ASSERT_TRUE(target->ok()) << target->error();
    }
    void TearDown() override {
        EngineTest::TearDown();
        target.reset();
        engine::Screen::Reset();
    }

    // Adds the objects of {"objects": [...]} to the running scene; returns the first.
    static engine::GameObject* Build(const std::string& sceneJson) {
        engine::BuiltTree tree = engine::SceneBuilder::Build(nlohmann::json::parse(sceneJson), "test", false);
        std::vector<engine::GameObject*> roots = tree.roots;
        engine::Scene::Get().AdoptAll(std::move(tree.objects), roots);
        return roots.empty() ? nullptr : roots.front();
    }
    // A camera at the origin showing 10 world units of height: 40 pixels a unit here.
    static void AddCamera(const std::string& background = "#000000") {
        Build(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                  "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": ")" +
              background + R"("}]}]})");
    }

    engine::OffscreenTarget::Pixel At(int x, int y) const { return target->PixelAt(x, y); }

    std::unique_ptr<engine::OffscreenTarget> target;
};

}  // namespace rendertest
