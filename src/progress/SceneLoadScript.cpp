/*
 * Hooks a scene change to the button on the same object; sceneName is read at the click, so a
 * value set after Start still counts.
 */
#include "progress/SceneLoadScript.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "progress/LoadLevelManager.h"

HEXPOP_COMPONENT(SceneLoadScript);

void SceneLoadScript::Start() {
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.Add([this] { LoadLevelManager::LoadLevel(sceneName); }, this);
}
