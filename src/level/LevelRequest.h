#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "level/LevelResult.h"

namespace engine {
struct SceneLoadArgs;
}

// The level a load of the game scene is asked to play. It travels with the load; the level
// builder reads it while the scene wakes and answers with a LevelResult.
struct LevelRequest {
    // A starter level, "Levels/<number>"; 0 asks for the stored open level.
    int number = 0;
    // A level file read in place of a starter level (a tool's --level PATH, tests).
    std::string file;

    bool IsFile() const { return !file.empty(); }

    // The request of the load whose objects are waking now; the default request (the stored
    // open level) when the load brought none.
    static LevelRequest OfLoad();
    // Hands `result` back to whoever loaded the scene with a request; false when nobody did.
    static bool Answer(const LevelResult& result);

    // Arguments carrying this request, for a deferred load.
    std::shared_ptr<engine::SceneLoadArgs> Args() const;
    // Loads `scene` at once with this request: the scene's error, the level reader's error, or
    // what was read. A scene without a level builder reads no level and has no error.
    LevelResult LoadNow(std::string_view scene) const;
};
