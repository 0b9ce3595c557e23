// One frame of the real game scene, headless, on boards of 55, 121, 385 and 770 balls: idle
// (the board settled, nothing but the scene's own motion), aiming (the pointer held and moving,
// so the dotted path and the landing mark are worked out every frame) and gliding (the board
// moving as it does when it scrolls), and the first starter level. The Drawn variants also draw
// each frame into an offscreen picture of a phone window's size, as a window would.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/SceneDriver.h"
#include "level/LevelData.h"
#include "level/LevelRequest.h"
#include "level/ObjectNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    fs::path dir = fs::temp_directory_path() / ("hexpop-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// A level whose first balls / 11 rows are full, in five colours that never make a group of three.
std::string BoardLevel(int balls) {
    fs::path file = Scratch() / ("board-" + std::to_string(balls) + ".txt");
    std::ofstream out(file);
    out << "MODE 0\nSIZE 11/70\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\nTARGET 4\n";
    int rows = balls / 11;
    for (int r = 0; r < 70; ++r) {
        for (int c = 0; c < 11; ++c) out << (c ? " " : "") << (r < rows ? 1 + (r * 3 + c) % 5 : 0);
        out << "\n";
    }
    return file.string();
}

// balls == 0: the first starter level.
bool StartGame(int balls, int width, int height) {
    engine::FrameLoop::Reset();
    engine::Audio::SetHeadless(true);
    engine::Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
    engine::Resources::LoadProjectSettings();
    engine::Screen::Set(width, height, 420);
    engine::Random::Seed(7);
    LevelData::ResetForTests();
    engine::PlayerPrefs::Close();
    fs::path prefs = Scratch() / "prefs";
    fs::remove_all(prefs);
    engine::PlayerPrefs::Open(prefs);
    LevelRequest request;
    if (balls > 0)
        request.file = BoardLevel(balls);
    else
        request.number = 1;
    LevelResult result = request.LoadNow("game");
    return result.ok() && result.read;
}

void Finish(benchmark::State& state, int balls) {
    if (balls > 0) {
        state.counters["balls"] = balls;
        // The frame's time over the balls on the board (shown as a time).
        state.counters["per_ball"] = benchmark::Counter(
            balls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    engine::FrameLoop::Reset();
    engine::PlayerPrefs::Close();
}

enum class Mode { Idle, Aiming, Glide, SlowGlide };

void Run(benchmark::State& state, Mode mode, bool drawn) {
    int balls = static_cast<int>(state.range(0));
    std::unique_ptr<engine::OffscreenTarget> target;
    if (drawn) {
        target = std::make_unique<engine::OffscreenTarget>(415, 738);
        // As a window drawn in software does: unchanged frames skipped, the rest redrawn where
        // they changed.
        engine::Graphics::SetTarget(engine::Graphics::renderer(), 415, 738, true);
        engine::Graphics::SetSkipUnchangedFrames(true);
    }
    if (!StartGame(balls, drawn ? 415 : 1080, drawn ? 738 : 1920)) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    SceneDriver driver;
    driver.Settle(10);
    driver.Wait(4);  // past the level's opening moves and the board's first scroll
    engine::Ref<engine::GameObject> meshes = engine::GameObject::Find(ObjectName::Meshes);
    engine::Vec3 home = meshes ? meshes->transform().position() : engine::Vec3{};
    int frame = 0;
    const engine::Graphics::Stats start = engine::Graphics::stats();
    for (auto _ : state) {
        float swing = std::sin(0.05f * static_cast<float>(frame++));
        if (mode == Mode::Aiming) {
            // Swinging slowly across the board, as a player's hand does.
            driver.Aim(SceneDriver::ShotPoint(40.f * swing));
        } else {
            // Up and down by a row, at a scroll's pace; slowly, as the ease of a short scroll
            // after a landing goes, a fraction of a pixel a frame.
            if (mode == Mode::Glide && meshes)
                meshes->transform().SetPosition(home + engine::Vec3{0, 0.5f * swing, 0});
            if (mode == Mode::SlowGlide && meshes)
                meshes->transform().SetPosition(
                    home + engine::Vec3{0, 0.5f * std::sin(0.004f * static_cast<float>(frame)), 0});
            driver.Frame();
        }
    }
    if (drawn) {
        // The share of frames that were really drawn, not skipped as unchanged; of all frames,
        // the share redrawn in part and the share started from the layer of steady calls.
        const engine::Graphics::Stats& end = engine::Graphics::stats();
        double frames = static_cast<double>(state.iterations());
        state.counters["drawn"] = static_cast<double>(end.framesDrawn - start.framesDrawn) / frames;
        state.counters["in_part"] =
            static_cast<double>(end.framesDrawnInPart - start.framesDrawnInPart) / frames;
        state.counters["layer"] = static_cast<double>(end.framesFromLayer - start.framesFromLayer) / frames;
        // The pixels cleared and drawn again, in whole windows a frame.
        state.counters["redrawn"] =
            static_cast<double>(end.pixelsDrawn - start.pixelsDrawn) / (415.0 * 738.0) / frames;
    }
    target.reset();
    Finish(state, balls);
}

void BM_Level1FrameIdle(benchmark::State& state) {
    Run(state, Mode::Idle, false);
}
void BM_Level1FrameAiming(benchmark::State& state) {
    Run(state, Mode::Aiming, false);
}
void BM_GameFrameIdle(benchmark::State& state) {
    Run(state, Mode::Idle, false);
}
void BM_GameFrameAiming(benchmark::State& state) {
    Run(state, Mode::Aiming, false);
}
void BM_GameFrameGlide(benchmark::State& state) {
    Run(state, Mode::Glide, false);
}
void BM_GameFrameIdleDrawn(benchmark::State& state) {
    Run(state, Mode::Idle, true);
}
void BM_GameFrameAimingDrawn(benchmark::State& state) {
    Run(state, Mode::Aiming, true);
}
void BM_GameFrameGlideDrawn(benchmark::State& state) {
    Run(state, Mode::Glide, true);
}
void BM_GameFrameSlowGlideDrawn(benchmark::State& state) {
    Run(state, Mode::SlowGlide, true);
}

BENCHMARK(BM_Level1FrameIdle)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level1FrameAiming)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameIdle)->Arg(55)->Arg(121)->Arg(385)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameAiming)->Arg(55)->Arg(121)->Arg(385)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameGlide)->Arg(55)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameIdleDrawn)->Arg(55)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameAimingDrawn)->Arg(55)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameGlideDrawn)->Arg(55)->Arg(770)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameSlowGlideDrawn)->Arg(55)->Arg(770)->Unit(benchmark::kMicrosecond);

}  // namespace
