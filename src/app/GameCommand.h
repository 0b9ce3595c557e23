#pragma once
#include <filesystem>
#include <string>

#include "level/ObjectNames.h"

namespace hexpop {

// `hexpop [--scene NAME] [--level N|PATH] [--data DIR] [--prefs DIR] [--headless]`: the game in
// a window (or headless, until a signal stops it) on the player's own preferences. A level
// number is stored as the open level, as choosing it on the map would.
class GameCommand {
public:
    struct Options {
        // Empty: the map, or the game scene when a level is given.
        std::string scene;
        std::string level;
        std::filesystem::path data;
        std::filesystem::path prefs;
        bool headless = false;
    };

    static int Run(const Options& options);
};

}  // namespace hexpop
