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
        std::string scene = SceneName::Game;  // the map comes later: the game starts on the stored level
        std::string level;
        std::filesystem::path data;
        std::filesystem::path prefs;
        bool headless = false;
    };

    static int Run(const Options& options);
};

}  // namespace hexpop
