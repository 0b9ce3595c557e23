#pragma once
#include <string>
#include <vector>

namespace hexpop {

// The hexpop executable: reads the command line and runs the game or one of its tools.
// Status 0; 2 for a command line that cannot be used (named on standard error with the
// command's usage); 1 when the command itself fails.
class App {
public:
    static int Main(int argc, char** argv);
    // The same for the arguments after the program's name (tests run commands in-process).
    static int Run(std::vector<std::string> args);
};

}  // namespace hexpop
