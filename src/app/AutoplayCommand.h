#pragma once
#include <string>
#include <vector>

namespace hexpop {

// `hexpop autoplay --level N|PATH [--games K] [--seed S] [--screenshot FILE] [--data DIR]`: a bot
// plays the level K times headless (game g on seed S + g) and prints one JSON line:
//   {"level":N,"games":K,"wins":w,"meanStars":…,"meanScore":…,"meanShotsToWin":…}
// A lost game counts 0 stars; meanShotsToWin is null without a win. Status 0; 2 for bad
// arguments; 1 when the level or the scene cannot be loaded. --screenshot draws the screen at the
// end of the last game (the level-complete window after a win) into a PNG file.
class AutoplayCommand {
public:
    static int Run(const std::vector<std::string>& args);

    static constexpr const char* kUsage =
        "usage: hexpop autoplay --level N|PATH [--games K] [--seed S] [--screenshot FILE] [--data DIR]";
};

}  // namespace hexpop
