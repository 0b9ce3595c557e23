#include "play/TargetIcon.h"

#include "level/LevelData.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"

HEXPOP_COMPONENT(TargetIcon);

void TargetIcon::GetTarget() {
    // The map's picked level comes with the map; everywhere else the level in play decides.
    SetIcon(static_cast<int>(LevelData::mode));
}

void TargetIcon::SetIcon(int index) {
    if (index != 0 && index != 1) return;
    auto* image = GetComponent<engine::Image>();
    if (!image || static_cast<size_t>(index) >= targets.size()) return;
    image->sprite = targets[static_cast<size_t>(index)];
    image->SetNativeSize();
}
