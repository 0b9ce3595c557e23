/*
 * Rewrites the level number on every enable rather than once, so a window reopened after another
 * pick shows the new level.
 */
#include "progress/LoadLevelCurrent.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(LoadLevelCurrent);

void LoadLevelCurrent::OnEnable() {
    if (auto* t = GetComponent<engine::Text>()) t->text = "LEVEL " + std::to_string(Prefs::LevelToPlay());
}
