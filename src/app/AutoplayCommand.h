#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace hexpop {

// `hexpop autoplay --level N|PATH [--games K] [--seed S] [--screenshot FILE] [--data DIR]
// [--prefs DIR] [--frame-time SECONDS]`: a bot plays the level K times headless (game g on seed S + g) and
// prints one JSON line:
//   {"level":N,"games":K,"wins":w,"meanStars":…,"meanScore":…,"meanShotsToWin":…}
// A lost game counts 0 stars; meanShotsToWin is null without a win. Status 0; 2 for bad
// arguments; 1 when the level or the scene cannot be loaded. --screenshot draws the screen at the
// end of the last game (the level-complete window after a win) into a PNG file.
class AutoplayCommand {
public:
    struct Options {
        std::string level;
        int games = 10;
        std::uint64_t seed = 1;
        std::filesystem::path data;
        std::filesystem::path prefs;
        float frameTime = 1.f / 60.f;
        std::string screenshot;
    };

    static int Run(const Options& options);
};

}  // namespace hexpop
