#pragma once
// Builds one object tree from a template-shaped JSON object and puts it in the running scene.
#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"

namespace animtest {

inline engine::GameObject* SpawnJson(const nlohmann::json& object) {
    auto tree = engine::SceneBuilder::Build(nlohmann::json{{"object", object}}, "test.json", true);
    engine::GameObject* root = tree.roots.front();
    engine::Scene::Get().AdoptAll(std::move(tree.objects), tree.roots);
    return root;
}

}  // namespace animtest
