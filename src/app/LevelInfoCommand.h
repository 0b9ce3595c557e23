#pragma once
#include <string>
#include <vector>

namespace hexpop {

// `hexpop level-info PATH [--seed S] [--mode-only]`: reads a level file as the game scene would
// and prints what it gives as one JSON object. An unreadable file: the reason on standard
// error, nothing on standard output, status 2.
class LevelInfoCommand {
public:
    static int Run(const std::vector<std::string>& args);
};

}  // namespace hexpop
