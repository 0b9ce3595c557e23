#include "app/App.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "app/LevelInfoCommand.h"
#include "app/RunCommand.h"
#include "app/ScreenshotCommand.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "level/creatorBall.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Window.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/FontLibrary.h"

namespace hexpop {
namespace {

constexpr const char* kUsage =
    "usage: hexpop [--scene NAME (default game)] [--level N] [--data DIR] [--prefs DIR] [--headless]\n"
    "       hexpop level-info PATH [--seed S] [--mode-only]\n"
    "       hexpop run --level N|PATH [--seed S] [--script FILE|-] [--prefs DIR] [--frame-time SECONDS]\n"
    "       hexpop autoplay --level N|PATH [--games K] [--seed S] [--screenshot FILE] [--data DIR]\n"
    "       hexpop screenshot --scene NAME [--level N] [--after SECONDS] [--size WxH] --out FILE.png [--data "
    "DIR]\n"
    "every command also takes --verbose (debug lines on stderr)";
constexpr double kFrame = 1.0 / 60.0;

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

int UsageError(const std::string& what) {
    std::fprintf(stderr, "hexpop: %s\n%s\n", what.c_str(), kUsage);
    return 2;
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
void RunWindowed() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double due = static_cast<double>(last) / freq + kFrame;
    while (!g_stop) {
        if (!engine::Window::PumpEvents()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        engine::FrameLoop::RunFrame(static_cast<float>(static_cast<double>(now - last) / freq));
        last = now;
        double t = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        if (t < due) {
            SDL_Delay(static_cast<Uint32>((due - t) * 1000.0));
            due += kFrame;
        } else {
            due = t + kFrame;  // behind: start the schedule again rather than rush to catch up
        }
    }
}

}  // namespace

int App::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Every command takes --verbose: the game's debug lines on stderr.
    if (std::erase(args, std::string("--verbose")) > 0) engine::Log::SetVerbose(true);
    if (!args.empty() && args[0] == "screenshot")
        return ScreenshotCommand::Run({args.begin() + 1, args.end()}, argv[0]);
    if (!args.empty() && args[0] == "level-info")
        return LevelInfoCommand::Run({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "run") return RunCommand::Run({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "autoplay") return AutoplayCommand::Run({args.begin() + 1, args.end()});

    std::filesystem::path dataDir;
    std::filesystem::path prefsDir;
    std::string scene = SceneName::Game;  // the map comes later: the game starts on the stored level
    int level = 0;
    bool headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data" || a == "--prefs" || a == "--scene") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            const std::string& v = args[++i];
            if (v.empty()) return UsageError(a + " needs a value");
            if (a == "--data")
                dataDir = v;
            else if (a == "--prefs")
                prefsDir = v;
            else
                scene = v;
        } else if (a == "--level") {
            if (i + 1 >= args.size()) return UsageError("--level needs a level number");
            try {
                size_t used = 0;
                level = std::stoi(args[++i], &used);
                if (used != args[i].size() || level < 1) throw std::invalid_argument("level");
            } catch (const std::exception&) {
                return UsageError("--level needs a level number from 1, got \"" + args[i] + "\"");
            }
            scene = SceneName::Game;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--help" || a == "-h") {
            std::printf("%s\n", kUsage);
            return 0;
        } else {
            return UsageError("unknown argument \"" + a + "\"");
        }
    }
    if (dataDir.empty()) dataDir = engine::Resources::FindDataDir(argv[0]);
    if (dataDir.empty()) {
        std::fprintf(stderr, "hexpop: no data folder found next to the executable; pass --data DIR\n");
        return 1;
    }
    engine::Resources::SetDataDir(dataDir);
    try {
        engine::Resources::LoadProjectSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop: %s\n", e.what());
        return 1;
    }
    engine::PlayerPrefs::Open(prefsDir.empty() ? engine::PlayerPrefs::DefaultFolder() : prefsDir);
    engine::Audio::SetHeadless(headless);
    if (level > 0) Prefs::OpenLevel.Set(level);

    if (!headless) {
        if (!engine::FontLibrary::Find(engine::FontLibrary::kDefault))
            engine::Log::Warning(
                "no {}.ttf in data/fonts or the system font folders: text will not show "
                "(scripts/install-deps installs it)",
                engine::FontLibrary::kDefault);
        std::string error;
        if (!engine::Window::Open({}, &error)) {
            std::fprintf(stderr, "hexpop: %s (use --headless to run without a window)\n", error.c_str());
            return 1;
        }
    }
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        std::fprintf(stderr, "hexpop: %s\n", engine::SceneManager::LastError().c_str());
        engine::Window::Close();
        return 1;
    }
    if (!creatorBall::levelError.empty()) {
        // No map scene to go back to yet: the reason is all the player can be given.
        std::fprintf(stderr, "hexpop: %s\n", creatorBall::levelError.c_str());
        engine::FrameLoop::Reset();
        engine::Window::Close();
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (headless) {
        engine::Log::Info("running the \"{}\" scene without a window (Ctrl-C stops)", scene);
        RunHeadless();
    } else {
        RunWindowed();
    }
    engine::FrameLoop::ApplicationPause(true);
    engine::PlayerPrefs::Save();
    engine::FrameLoop::Reset();
    engine::Audio::Shutdown();
    engine::Window::Close();
    SDL_Quit();
    return 0;
}

}  // namespace hexpop
