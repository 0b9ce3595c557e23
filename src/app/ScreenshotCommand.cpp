#include "app/ScreenshotCommand.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/Prefs.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"

namespace hexpop {
namespace {

int UsageError(const std::string& what) {
    std::fprintf(stderr, "hexpop screenshot: %s\n%s\n", what.c_str(), ScreenshotCommand::kUsage);
    return 2;
}

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < -1000000000L || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}

// "540x960", "540X960" or "540×960".
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t at = std::string::npos, len = 0;
    if (size_t m = s.find("\xC3\x97"); m != std::string::npos) {
        at = m;
        len = 2;
    } else if (size_t x = s.find_first_of("xX"); x != std::string::npos) {
        at = x;
        len = 1;
    }
    if (at == std::string::npos) return false;
    return ParseInt(s.substr(0, at), w) && ParseInt(s.substr(at + len), h);
}

}  // namespace

int ScreenshotCommand::Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::printf("%s\n", kUsage);
            return -1;
        }
        if (a != "--scene" && a != "--level" && a != "--after" && a != "--size" && a != "--out" &&
            a != "--data")
            return UsageError("unknown argument \"" + a + "\"");
        if (i + 1 >= args.size()) return UsageError(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--scene") {
            o.scene = v;
        } else if (a == "--level") {
            int n = 0;
            if (!ParseInt(v, n) || n < 0)
                return UsageError("--level needs a whole number of 0 or more, got \"" + v + "\"");
            o.level = n;
        } else if (a == "--after") {
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !std::isfinite(s) || s < 0 || s > 3600)
                return UsageError("--after needs seconds between 0 and 3600, got \"" + v + "\"");
            o.after = static_cast<float>(s);
        } else if (a == "--size") {
            int w = 0, h = 0;
            if (!ParseSize(v, w, h) || w < 1 || h < 1 || w > 8192 || h > 8192)
                return UsageError("--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), got \"" + v + "\"");
            o.width = w;
            o.height = h;
        } else if (a == "--out") {
            o.out = v;
        } else {
            o.dataDir = v;
        }
    }
    if (o.scene.empty()) return UsageError("--scene is required");
    if (o.out.empty()) return UsageError("--out is required");
    return 0;
}

int ScreenshotCommand::Take(const Options& o) {
    namespace fs = std::filesystem;
    engine::Audio::SetHeadless(true);
    engine::Resources::SetDataDir(o.dataDir);
    try {
        engine::Resources::LoadProjectSettings();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop screenshot: %s\n", e.what());
        return 1;
    }

    // Preferences live in a folder of their own for this run, so the player's are never touched.
    std::string pattern = (fs::temp_directory_path() / "hexpop-screenshot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "hexpop screenshot: cannot make a temporary folder in %s\n",
                     fs::temp_directory_path().string().c_str());
        return 1;
    }
    fs::path prefs = pattern;
    engine::PlayerPrefs::Open(prefs);
    if (o.level) Prefs::OpenLevel.Set(*o.level);

    int status = 0;
    engine::Random::Seed(1);  // the same picture every run
    engine::Screen::Set(o.width, o.height, engine::Screen::dpi());
    if (!engine::SceneManager::LoadSceneNow(o.scene)) {
        std::fprintf(stderr, "hexpop screenshot: %s\n", engine::SceneManager::LastError().c_str());
        status = 1;
    } else {
        constexpr float kDt = 1.f / 60.f;
        long frames = std::max(1L, std::lround(o.after / kDt));
        // Only the last frame is drawn: the earlier ones only move the game on.
        for (long i = 0; i + 1 < frames; ++i) engine::FrameLoop::RunFrame(kDt);
        engine::OffscreenTarget target(o.width, o.height);
        if (!target.ok()) {
            std::fprintf(stderr, "hexpop screenshot: cannot draw offscreen: %s\n", target.error().c_str());
            status = 1;
        } else {
            engine::FrameLoop::RunFrame(kDt);
            std::string error;
            if (!target.SavePng(o.out, &error)) {
                std::fprintf(stderr, "hexpop screenshot: cannot write %s: %s\n", o.out.string().c_str(),
                             error.c_str());
                status = 1;
            }
        }
    }
    engine::FrameLoop::Reset();
    engine::PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(prefs, ec);
    return status;
}

int ScreenshotCommand::Run(const std::vector<std::string>& args, const char* executable) {
    Options o;
    int parsed = Parse(args, o);
    if (parsed != 0) return parsed < 0 ? 0 : parsed;
    if (o.dataDir.empty()) o.dataDir = engine::Resources::FindDataDir(executable);
    if (o.dataDir.empty()) {
        std::fprintf(stderr,
                     "hexpop screenshot: no data folder found next to the executable; pass --data DIR\n");
        return 1;
    }
    return Take(o);
}

}  // namespace hexpop
