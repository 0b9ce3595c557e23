#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace engine {

// Scenes are data files data/scenes/<name>.json. A load is applied at the end of the frame:
// every object not marked to survive is destroyed and the new scene's objects are woken.
// A scene file that cannot be used leaves the current scene running and logs why.
class SceneManager {
public:
    static const std::string& GetActiveSceneName();
    static void LoadScene(std::string name);
    // Reads and builds the scene file on a worker thread; applied at the end of the frame in
    // which it is ready.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads at once (tools and tests, outside a frame). Returns false and sets LastError().
    static bool LoadSceneNow(std::string_view name);
    static const std::string& LastError();

    static void ApplyPending();
    static void Reset();
};

}  // namespace engine
