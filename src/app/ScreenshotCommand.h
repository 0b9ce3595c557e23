#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hexpop {

// `hexpop screenshot --scene NAME [--level N] [--after SECONDS] [--size WxH] --out FILE.png
// [--data DIR]`: runs the scene without a window for SECONDS of game time in frames of 1/60 s
// and writes the last frame, interface included, as a PNG. --level stores N as the "OpenLevel"
// preference in a temporary preferences folder, for scenes that open a level.
class ScreenshotCommand {
public:
    struct Options {
        std::string scene;
        std::optional<int> level;
        float after = 0.3f;
        int width = 540;
        int height = 960;
        std::filesystem::path out;
        std::filesystem::path dataDir;
    };

    // Status 0, or 2 (with a usage error on standard error) for bad arguments.
    static int Parse(const std::vector<std::string>& args, Options& options);
    // Status 0, or 1 with the reason on standard error.
    static int Take(const Options& options);
    static int Run(const std::vector<std::string>& args, const char* executable);

    static constexpr const char* kUsage =
        "usage: hexpop screenshot --scene NAME [--level N] [--after SECONDS] [--size WxH] --out FILE.png "
        "[--data DIR]";
};

}  // namespace hexpop
