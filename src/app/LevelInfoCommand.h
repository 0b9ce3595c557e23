#pragma once
#include <cstdint>
#include <string>

namespace hexpop {

// `hexpop level-info PATH [--seed S] [--mode-only]`: reads a level file as the game scene would
// and prints what it gives as one JSON object. An unreadable file: the reason on standard
// error, nothing on standard output, status 2.
class LevelInfoCommand {
public:
    struct Options {
        std::string path;
        std::uint64_t seed = 1;
        bool modeOnly = false;
    };

    static int Run(const Options& options);
};

}  // namespace hexpop
