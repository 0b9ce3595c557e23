#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace engine {

// What a load hands to the scene it brings and what that scene hands back. The loader fills
// `request`; a component of the new scene reads it while the scene wakes (see Loading) and may
// leave its outcome in `result`. The engine only carries both.
struct SceneLoadArgs {
    std::any request;
    std::any result;
};

// Scenes are data files data/scenes/<name>.json. A load is applied at the end of the frame:
// every object not marked to survive is destroyed and the new scene's objects are woken.
// A scene file that cannot be used leaves the current scene running and logs why.
class SceneManager {
public:
    static const std::string& GetActiveSceneName();
    static void LoadScene(std::string name, std::shared_ptr<SceneLoadArgs> args = nullptr);
    // Reads and builds the scene file on a worker thread; applied at the end of the frame in
    // which it is ready, with `args` as a plain load would.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name,
                                                          std::shared_ptr<SceneLoadArgs> args = nullptr);
    // False: LoadSceneAsync reads the file at the end of the frame instead, so that the new scene
    // arrives on the same frame in every run (tools and tests).
    static void SetLoadInBackground(bool inBackground);
    // Loads at once (tools and tests, outside a frame). Returns false and sets LastError().
    static bool LoadSceneNow(std::string_view name, SceneLoadArgs* args = nullptr);
    static const std::string& LastError();
    // The arguments of the load whose objects are waking now (in their Awake and OnEnable);
    // null outside a load and for a load without arguments.
    static SceneLoadArgs* Loading();

    static void ApplyPending();
    static void Reset();
};

}  // namespace engine
