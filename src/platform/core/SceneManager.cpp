#include "platform/core/SceneManager.h"

#include <chrono>
#include <future>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {

struct Parsed {
    nlohmann::json doc;
    std::string error;
};

struct State {
    std::optional<std::string> pending;
    std::string asyncName;
    std::shared_ptr<AsyncOperation> asyncOp;
    std::future<Parsed> asyncParse;
    std::string lastError;
};
State& S() {
    static State s;
    return s;
}

Parsed ParseFile(const std::filesystem::path& file) {
    Parsed p;
    try {
        p.doc = Resources::ReadJsonFile(file);
    } catch (const std::exception& e) {
        p.error = e.what();
    }
    return p;
}

bool Apply(std::string_view name, const nlohmann::json& doc) {
    std::filesystem::path file = Resources::SceneFile(name);
    BuiltTree tree;
    try {
        tree = SceneBuilder::Build(doc, file.string(), false);
    } catch (const std::exception& e) {
        S().lastError = e.what();
        Log::Warning("scene \"{}\" not loaded: {}", name, e.what());
        return false;
    }
    for (EngineSystem* s : FrameLoop::Systems()) s->OnSceneUnload();
    Scene& scene = Scene::Get();
    scene.UnloadAll(false);
    scene.SetName(std::string(name));
    std::vector<GameObject*> roots = tree.roots;
    scene.AdoptAll(std::move(tree.objects), roots);
    S().lastError.clear();
    return true;
}

}  // namespace

const std::string& SceneManager::GetActiveSceneName() {
    return Scene::Get().name();
}

void SceneManager::LoadScene(std::string name) {
    S().pending = std::move(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    State& s = S();
    s.asyncName = name;
    s.asyncOp = op;
    s.asyncParse = std::async(std::launch::async, ParseFile, Resources::SceneFile(name));
    op->progress = 0.1f;
    return op;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    Parsed p = ParseFile(Resources::SceneFile(name));
    if (!p.error.empty()) {
        S().lastError = p.error;
        Log::Warning("scene \"{}\" not loaded: {}", name, p.error);
        return false;
    }
    return Apply(name, p.doc);
}

const std::string& SceneManager::LastError() {
    return S().lastError;
}

void SceneManager::ApplyPending() {
    State& s = S();
    if (s.pending) {
        std::string name = std::move(*s.pending);
        s.pending.reset();
        LoadSceneNow(name);
    }
    if (s.asyncOp && s.asyncParse.valid()) {
        if (s.asyncParse.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            s.asyncOp->progress = std::min(0.9f, s.asyncOp->progress + 0.1f);
            return;
        }
        Parsed p = s.asyncParse.get();
        auto op = std::move(s.asyncOp);
        bool ok = false;
        if (!p.error.empty()) {
            s.lastError = p.error;
            Log::Warning("scene \"{}\" not loaded: {}", s.asyncName, p.error);
        } else {
            ok = Apply(s.asyncName, p.doc);
        }
        op->progress = 1;
        op->isDone = true;
        op->failed = !ok;
        op->completed.Raise();
    }
}

void SceneManager::Reset() {
    State& s = S();
    s.pending.reset();
    if (s.asyncParse.valid()) s.asyncParse.wait();
    s.asyncParse = {};
    s.asyncOp.reset();
    s.lastError.clear();
    Scene::Get().SetName("");
}

}  // namespace engine
