#include "app/App.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"

namespace hexpop {
namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
}  // namespace

int App::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path dataDir;
    std::filesystem::path prefsDir;
    std::string scene = "demo";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "hexpop: %s needs a value\n", flag);
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--data") {
            dataDir = value("--data");
        } else if (a == "--prefs") {
            prefsDir = value("--prefs");
        } else if (a == "--scene") {
            scene = value("--scene");
        } else if (a == "--headless") {
        } else if (a == "--help" || a == "-h") {
            std::printf("usage: hexpop [--scene NAME] [--data DIR] [--prefs DIR] [--headless]\n");
            return 0;
        } else {
            std::fprintf(stderr, "hexpop: unknown argument \"%s\" (try --help)\n", a.c_str());
            return 2;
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
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        std::fprintf(stderr, "hexpop: %s\n", engine::SceneManager::LastError().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::Log::Info("no window yet: running the \"{}\" scene headless at 60 frames a second (Ctrl-C stops)",
                      scene);
    while (!g_stop) {
        engine::FrameLoop::RunFrame(1.f / 60.f);
        struct timespec ts {
            0, 16'666'667
        };
        nanosleep(&ts, nullptr);
    }
    engine::FrameLoop::ApplicationPause(true);
    engine::PlayerPrefs::Save();
    return 0;
}

}  // namespace hexpop
