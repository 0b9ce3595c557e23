#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace hexpop {

// `hexpop screenshot --scene NAME [--level N|PATH] [--after SECONDS] [--size WxH] --out FILE.png
// [--seed S] [--frame-time SECONDS] [--data DIR] [--prefs DIR]`: runs the scene without a window
// for SECONDS of game time and writes the last frame, interface included, as a PNG. A scene
// that opens a level plays the one --level names (else the stored open level, 1 at first).
class ScreenshotCommand {
public:
    struct Options {
        std::string scene;
        std::string level;
        float after = 0.3f;
        int width = 540;
        int height = 960;
        std::filesystem::path out;
        std::uint64_t seed = 1;  // the same picture every run
        float frameTime = 1.f / 60.f;
        std::filesystem::path data;
        std::filesystem::path prefs;
    };

    // Status 0, or 1 with the reason on standard error.
    static int Run(const Options& options);
    // "540x960", "540X960" or "540×960" into `w` and `h`; false for anything else.
    static bool ParseSize(const std::string& s, int& w, int& h);
};

}  // namespace hexpop
