/*
 * Replaces the running scene with one built from a data file, on request and at a chosen moment.
 * LoadScene only records a request in the shared State, LoadSceneAsync also starts reading the
 * file, and ApplyPending carries out whichever is ready. Both paths, like LoadSceneNow, end in
 * Apply, which builds the new objects before it touches the old ones. A file that fails to read or
 * build therefore costs nothing but a warning and the text kept in lastError.
 */
#include "platform/core/SceneManager.h"

#include <chrono>
#include <future>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/AssetSource.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"

namespace engine {
namespace {

struct Parsed {
    nlohmann::json doc;
    // An empty string is how callers tell that doc was read.
    std::string error;
};

struct Pending {
    std::string name;
    std::shared_ptr<SceneLoadArgs> args;
};

struct State {
    // One slot: a second LoadScene before the next ApplyPending replaces the first.
    std::optional<Pending> pending;
    // Borrowed, and set only while Apply wakes the new objects.
    SceneLoadArgs* loading = nullptr;
    std::string asyncName;
    std::shared_ptr<AsyncOperation> asyncOp;
    std::shared_ptr<SceneLoadArgs> asyncArgs;
    // Comes from std::async, so replacing or destroying it while its worker runs blocks until the
    // worker ends.
    std::future<Parsed> asyncParse;
    std::string lastError;
    bool inBackground = true;
};
State& S() {
    static State s;
    return s;
}

// The name is turned into a file here, inside the try: a name that leaves the data folder is
// reported like a missing scene.
Parsed ParseFile(std::string name) {
    Parsed p;
    try {
        p.doc = AssetSource::Get().ReadJson(AssetSource::Get().SceneFile(name));
    } catch (const std::exception& e) {
        p.error = e.what();
    }
    return p;
}

bool Apply(std::string_view name, const nlohmann::json& doc, SceneLoadArgs* args) {
    std::filesystem::path file = AssetSource::Get().SceneFile(name);
    BuiltTree tree;
    try {
        // Built while the old scene is still whole, because a bad file throws here and the
        // function can then just return.
        tree = SceneBuilder::Build(doc, file.string(), false);
    } catch (const std::exception& e) {
        S().lastError = e.what();
        Log::Warning("scene \"{}\" not loaded: {}", name, e.what());
        return false;
    }
    // Systems hear of the unload while the old objects still exist; UnloadAll comes after.
    for (EngineSystem* s : EngineSystem::All()) s->OnSceneUnload();
    Scene& scene = Scene::Get();
    scene.UnloadAll(false);
    scene.SetName(std::string(name));
    std::vector<GameObject*> roots = tree.roots;
    // Only while the new objects wake: a later load brings its own arguments or none.
    struct Scope {
        explicit Scope(SceneLoadArgs* a) { S().loading = a; }
        // Done in a destructor so that loading returns to null even if waking an object throws.
        ~Scope() { S().loading = nullptr; }
    } scope(args);
    scene.AdoptAll(std::move(tree.objects), roots);
    S().lastError.clear();
    return true;
}

}  // namespace

const std::string& SceneManager::GetActiveSceneName() {
    return Scene::Get().name();
}

void SceneManager::LoadScene(std::string name, std::shared_ptr<SceneLoadArgs> args) {
    S().pending = Pending{std::move(name), std::move(args)};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name,
                                                             std::shared_ptr<SceneLoadArgs> args) {
    auto op = std::make_shared<AsyncOperation>();
    State& s = S();
    s.asyncName = name;
    s.asyncArgs = std::move(args);
    s.asyncOp = op;
    // Tools and tests read it in the frame's own time, so that the new scene starts on the same
    // frame in every run.
    s.asyncParse = std::async(s.inBackground ? std::launch::async : std::launch::deferred, ParseFile, name);
    op->progress = 0.1f;
    return op;
}

bool SceneManager::LoadSceneNow(std::string_view name, SceneLoadArgs* args) {
    Parsed p = ParseFile(std::string(name));
    if (!p.error.empty()) {
        S().lastError = p.error;
        Log::Warning("scene \"{}\" not loaded: {}", name, p.error);
        return false;
    }
    return Apply(name, p.doc, args);
}

void SceneManager::SetLoadInBackground(bool inBackground) {
    S().inBackground = inBackground;
}

const std::string& SceneManager::LastError() {
    return S().lastError;
}

SceneLoadArgs* SceneManager::Loading() {
    return S().loading;
}

void SceneManager::ApplyPending() {
    State& s = S();
    // The plain load goes first, so when an async one is ready in the same call, the async scene
    // is the one that stays.
    if (s.pending) {
        Pending p = std::move(*s.pending);
        // Emptied before loading, so a LoadScene made by a waking object is kept for the next call
        // instead of being wiped.
        s.pending.reset();
        LoadSceneNow(p.name, p.args.get());
    }
    if (s.asyncOp && s.asyncParse.valid()) {
        // A deferred read reports deferred, not timeout, so it falls through and get() below runs
        // it on this thread.
        if (s.asyncParse.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            // Progress counts waiting frames, not bytes: from 0.1 it reaches the cap of 0.9 after
            // about eight of them.
            s.asyncOp->progress = std::min(0.9f, s.asyncOp->progress + 0.1f);
            return;
        }
        Parsed p = s.asyncParse.get();
        // Moved out before Apply, so a LoadSceneAsync started by a waking object finds these slots
        // free and is not overwritten afterwards.
        auto op = std::move(s.asyncOp);
        auto args = std::move(s.asyncArgs);
        bool ok = false;
        if (!p.error.empty()) {
            s.lastError = p.error;
            Log::Warning("scene \"{}\" not loaded: {}", s.asyncName, p.error);
        } else {
            ok = Apply(s.asyncName, p.doc, args.get());
        }
        op->progress = 1;
        op->isDone = true;
        op->failed = !ok;
        // Raised last, so handlers see the final flags; a failed load is also done and raises this
        // too.
        op->completed.Raise();
    }
}

void SceneManager::Reset() {
    State& s = S();
    s.pending.reset();
    // Waits for a running worker; a deferred read is run here and its result dropped.
    if (s.asyncParse.valid()) s.asyncParse.wait();
    s.asyncParse = {};
    s.asyncOp.reset();
    s.asyncArgs.reset();
    s.lastError.clear();
    Scene::Get().SetName("");
}

}  // namespace engine
