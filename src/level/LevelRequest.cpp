/*
 * Carries a request into a scene load and its result back, both as std::any values in the load's
 * SceneLoadArgs. OfLoad and Answer work on the arguments of the load in progress, while LoadNow
 * and Args fill them in beforehand.
 */
#include "level/LevelRequest.h"

#include <any>

#include "platform/core/SceneManager.h"

LevelRequest LevelRequest::OfLoad() {
    engine::SceneLoadArgs* args = engine::SceneManager::Loading();
    if (const auto* r = args ? std::any_cast<LevelRequest>(&args->request) : nullptr) return *r;
    return {};
}

bool LevelRequest::Answer(const LevelResult& result) {
    engine::SceneLoadArgs* args = engine::SceneManager::Loading();
    if (!args || !std::any_cast<LevelRequest>(&args->request)) return false;
    args->result = result;
    return true;
}

std::shared_ptr<engine::SceneLoadArgs> LevelRequest::Args() const {
    auto args = std::make_shared<engine::SceneLoadArgs>();
    args->request = *this;
    return args;
}

LevelResult LevelRequest::LoadNow(std::string_view scene) const {
    engine::SceneLoadArgs args;
    args.request = *this;
    if (!engine::SceneManager::LoadSceneNow(scene, &args)) {
        LevelResult failed;
        failed.error = engine::SceneManager::LastError();
        return failed;
    }
    if (const auto* r = std::any_cast<LevelResult>(&args.result)) return *r;
    // The scene loaded but nobody answered, so `read` is false and the error empty.
    return {};
}
