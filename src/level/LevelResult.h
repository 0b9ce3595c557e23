#pragma once
#include <string>

// What came of a LevelRequest: the level read, or why not (naming the level or file and the
// place in it). An empty error with nothing read means the scene has no level to read.
struct LevelResult {
    bool read = false;
    // The starter level played; 0 for a level file.
    int number = 0;
    std::string error;

    bool ok() const { return error.empty(); }
};
