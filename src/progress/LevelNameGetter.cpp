/*
 * Writes the level to play into the text on the same object when the component starts; without a
 * text component nothing happens.
 */
#include "progress/LevelNameGetter.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(LevelNameGetter);

void LevelNameGetter::Start() {
    if (auto* t = GetComponent<engine::Text>()) t->text = "LEVEL " + std::to_string(Prefs::LevelToPlay());
}
