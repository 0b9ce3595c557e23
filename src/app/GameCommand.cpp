#include "app/GameCommand.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <future>

#include "app/ToolContext.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/FontLibrary.h"
#include "play/Tutorial.h"

namespace hexpop {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The start's steps, for --verbose: what keeps the first picture from the screen.
struct StartClock {
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    void Step(const char* what) const {
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        engine::Log::Debug("start: {} after {:.0f} ms", what, ms);
    }
};

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// Without a window: frames of 1/60 s at that pace, until a signal stops the process.
void RunHeadless() {
    while (!g_stop) {
        engine::FrameLoop::RunFrame(static_cast<float>(kFrame));
        struct timespec ts {
            0, 16'666'667
        };
        nanosleep(&ts, nullptr);
    }
}

// With a window: frames of the real time that passed, at most 60 a second. Showing a frame
// waits for the display when vsync works; otherwise, and when an unchanged frame is not shown
// at all, the loop sleeps until the next frame is due.
void RunWindowed(const StartClock& clock) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double due = static_cast<double>(last) / freq + kFrame;
    bool firstShown = false;
    while (!g_stop) {
        if (!engine::Window::PumpEvents()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        engine::FrameLoop::RunFrame(static_cast<float>(static_cast<double>(now - last) / freq));
        if (engine::Graphics::stats().framesDrawn == 1 && !firstShown) {
            firstShown = true;
            clock.Step("first frame shown");
            engine::PlayerPrefs::ReleaseSaves();
        }
        engine::PlayerPrefs::FinishSaves(false);
        engine::Audio::FinishOpening(false);
        last = now;
        double t = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        if (t < due) {
            SDL_Delay(static_cast<Uint32>((due - t) * 1000.0));
            due += kFrame;
        } else {
            due = t + kFrame;  // behind: start the schedule again rather than rush to catch up
        }
    }
    const engine::Graphics::Stats& stats = engine::Graphics::stats();
    engine::Log::Info("{} frames drawn ({} only where they changed), {} unchanged frames not drawn",
                      stats.framesDrawn, stats.framesDrawnInPart, stats.framesSkipped);
}

// The window outlives the scene: it closes after the context has unloaded everything.
struct WindowGuard {
    bool open = false;
    ~WindowGuard() {
        if (open) engine::Window::Close();
        SDL_Quit();
    }
};

}  // namespace

int GameCommand::Run(const Options& o) {
    StartClock clock;
    WindowGuard window;
    // A new player's first save is written once the first frame is up, not before it.
    if (!o.headless) engine::PlayerPrefs::HoldSaves();
    ToolContext ctx({.command = "",
                     .data = o.data,
                     .prefs = o.prefs,
                     .playerPrefs = true,
                     .silent = o.headless,
                     .level = o.level});
    clock.Step("data and preferences read");
    engine::Audio::LoadAhead();
    std::string scene = !o.scene.empty() ? o.scene : o.level.empty() ? SceneName::Map : SceneName::Game;
    // The scene's JSON is parsed on a worker while SDL opens the window, which mostly waits.
    std::future<std::shared_ptr<engine::Resources::Prefetched>> parsed;
    if (!o.headless)
        parsed = std::async(std::launch::async, [dir = engine::Resources::DataDir(), scene] {
            return engine::Resources::Prefetch(dir, scene);
        });
    if (!o.headless) {
        if (!engine::FontLibrary::Find(engine::FontLibrary::kDefault))
            engine::Log::Warning(
                "no {}.ttf in data/fonts or the system font folders: text will not show "
                "(scripts/install-deps installs it)",
                engine::FontLibrary::kDefault);
        std::string error;
        if (!engine::Window::Open({}, &error)) {
            ctx.Report(error + " (use --headless to run without a window)");
            return 1;
        }
        window.open = true;
        clock.Step("window open");
        engine::Audio::OpenAhead();
    }
    // --clock gives the game its start time; from there the clock runs as a device's would.
    engine::Clock::RunOn();
    if (parsed.valid()) {
        size_t files = engine::Resources::Adopt(parsed.get());
        engine::Log::Debug("start: {} scene and template files parsed while the window opened", files);
    }
    // House adverts stand in for an advertising network on the desktop.
    AdServiceGuard ads;
    // A player reads the tutorial cards; the tools play without them.
    Tutorial::showCards = true;
    if (!ctx.LoadScene(scene)) return 1;
    clock.Step("scene loaded");
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (o.headless) {
        engine::Log::Info("running the \"{}\" scene without a window (Ctrl-C stops)", scene);
        RunHeadless();
    } else {
        RunWindowed(clock);
    }
    engine::FrameLoop::ApplicationPause(true);
    engine::PlayerPrefs::ReleaseSaves();
    engine::PlayerPrefs::Save();
    return 0;
}

}  // namespace hexpop
