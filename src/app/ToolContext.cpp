#include "app/ToolContext.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/CommandLine.h"
#include "level/Prefs.h"
#include "platform/ads/LocalAdService.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "play/LevelCounter.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"

#ifndef HEXPOP_BUILD_DATA_DIR
#define HEXPOP_BUILD_DATA_DIR ""
#endif
#ifndef HEXPOP_INSTALL_DATA_DIR
#define HEXPOP_INSTALL_DATA_DIR ""
#endif

namespace hexpop {
namespace fs = std::filesystem;

// SIGINT and SIGTERM are blocked for the context's thread and every thread it starts, and taken
// by a watcher thread instead, which can remove a folder safely (a signal handler could not)
// and then ends the process as the signal would have.
class ToolContext::SignalGuard {
public:
    explicit SignalGuard(fs::path folder) : folder_(std::move(folder)) {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set_, &old_);
        watcher_ = std::thread([this] { Watch(); });
    }
    ~SignalGuard() {
        stop_ = true;
        watcher_.join();
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }

private:
    void Watch() {
        const timespec tick{0, 50'000'000};
        while (!stop_) {
            int sig = sigtimedwait(&set_, nullptr, &tick);
            if (sig <= 0) continue;
            std::error_code ec;
            fs::remove_all(folder_, ec);
            // Then the signal's own end, so the parent sees the process killed by it.
            std::signal(sig, SIG_DFL);
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, sig);
            pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
            raise(sig);
            _exit(128 + sig);
        }
    }

    fs::path folder_;
    sigset_t set_{}, old_{};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

fs::path ToolContext::FindData() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> fallbacks;
    // A build outside the source tree still plays the tree's data; an installed copy moved
    // away from its prefix, the prefix's.
    for (const char* d : {HEXPOP_BUILD_DATA_DIR, HEXPOP_INSTALL_DATA_DIR})
        if (*d) fallbacks.emplace_back(d);
    return engine::Resources::FindDataDir(ec ? fs::path("hexpop") : self, fallbacks);
}

ToolContext::ToolContext(Setup setup) : setup_(std::move(setup)) {
    fs::path data = setup_.data.empty() ? FindData() : setup_.data;
    if (data.empty())
        throw Failure("no data folder found next to the executable or in the build; pass --data DIR");
    engine::Audio::SetHeadless(setup_.silent);
    if (setup_.quiet) engine::Log::SetQuiet(true);
    engine::Resources::SetDataDir(data);
    engine::Log::Debug("data folder {}", data.string());
    try {
        engine::Resources::LoadProjectSettings();
    } catch (const std::exception& e) {
        throw Failure(e.what());
    }

    prefs_ = setup_.prefs;
    if (prefs_.empty() && setup_.playerPrefs) prefs_ = engine::PlayerPrefs::DefaultFolder();
    if (prefs_.empty()) {
        // A folder of its own for this run, so the player's are never touched.
        std::string pattern = (fs::temp_directory_path() / ("hexpop-" + setup_.command + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw Failure("cannot make a temporary folder in " + fs::temp_directory_path().string());
        prefs_ = pattern;
        tempPrefs_ = true;
        signals_ = std::make_unique<SignalGuard>(prefs_);
    }
    engine::PlayerPrefs::Open(prefs_);
    // A run starts as the game does: no game scene counted yet for the advert placements.
    LevelCounter::levelsCounted = 0;

    request_ = CommandLine::Request(setup_.level);
    // Only the game itself loads scenes behind a loading screen; tools must repeat exactly.
    engine::SceneManager::SetLoadInBackground(setup_.command.empty());
    if (setup_.seed) engine::Random::Seed(*setup_.seed);
    if (setup_.screen) engine::Screen::Set(setup_.screen->width, setup_.screen->height, setup_.screen->dpi);
}

ToolContext::~ToolContext() {
    engine::FrameLoop::Reset();
    // Templates hold objects: free them while the object table is still there.
    engine::Resources::ClearCache();
    if (!setup_.silent) engine::Audio::Shutdown();
    engine::PlayerPrefs::Close();
    engine::SceneManager::SetLoadInBackground(true);
    // --safe-area holds for this run only.
    engine::Screen::SetSafeInsets({});
    signals_.reset();
    if (tempPrefs_) {
        std::error_code ec;
        fs::remove_all(prefs_, ec);
    }
    if (setup_.quiet) engine::Log::SetQuiet(false);
}

void ToolContext::Restart() {
    engine::FrameLoop::Reset();
    engine::Resources::ClearCache();
    engine::PlayerPrefs::Close();
    InitScript::ForgetRun();
    mainscript::score = 0;
    engine::LevelMap::markerLevel = 0;
    LevelCounter::levelsCounted = 0;
    engine::PlayerPrefs::Open(prefs_);
}

bool ToolContext::LoadScene(std::string_view scene) {
    if (request_.number > 0) Prefs::OpenLevel.Set(request_.number);
    LevelResult result = request_.LoadNow(scene);
    if (!result.ok()) Report(result.error);
    return result.ok();
}

void ToolContext::Report(const std::string& message) const {
    Report(setup_.command, message);
}

void ToolContext::Report(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "hexpop%s%s: %s\n", command.empty() ? "" : " ", command.c_str(),
                 CommandLine::Printable(message).c_str());
}

AdServiceGuard::AdServiceGuard() {
    engine::AdService::Install(std::make_unique<engine::LocalAdService>());
}

AdServiceGuard::~AdServiceGuard() {
    engine::AdService::Install(nullptr);
}

}  // namespace hexpop
