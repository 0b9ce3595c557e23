#include "play/TargetIcon.h"

#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(TargetIcon);

void TargetIcon::GetTarget() {
    // On the map the picked level's kind is the player's; in the game the level in play decides.
    if (engine::SceneManager::GetActiveSceneName() == SceneName::Map) {
        if (InitScriptName::InitScript* player = InitScriptName::InitScript::Instance.Get())
            SetIcon(static_cast<int>(player->currentTarget));
        return;
    }
    SetIcon(static_cast<int>(LevelData::mode));
}

void TargetIcon::SetIcon(int index) {
    if (index != 0 && index != 1) return;
    auto* image = GetComponent<engine::Image>();
    if (!image || static_cast<size_t>(index) >= targets.size()) return;
    image->sprite = targets[static_cast<size_t>(index)];
    image->SetNativeSize();
}
