#pragma once

namespace hexpop {

// The hexpop executable: parses the command line and runs the game or one of its tools.
class App {
public:
    static int Main(int argc, char** argv);
};

}  // namespace hexpop
