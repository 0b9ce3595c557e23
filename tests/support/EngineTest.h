#pragma once
// Fixture for tests that drive the engine: a clean scene, game time 0, fixed frames of 1/60 s.
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    void SetUp() override { engine::FrameLoop::Reset(); }
    void TearDown() override {
        engine::FrameLoop::Reset();
        // Tests that point at their own data folder leave the project's settings behind them.
        engine::Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
        engine::Layers::ResetDefaults();
        engine::Resources::LoadProjectSettings();
        engine::FrameLoop::Reset();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(kFrame);
    }
};

}  // namespace enginetest
