#pragma once
#include <string>

namespace hexpop {

// Shared by the tools' argument readers.
class CommandLine {
public:
    // "12" is a level number; anything else given to --level is a level file's path.
    static bool IsLevelNumber(const std::string& s) {
        return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
    }
};

}  // namespace hexpop
