/*
 * Shows one level button's lock, number and stars from the store when it starts, and hands a press
 * to the player state.
 */
#include "progress/Level.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(Level);

void Level::Start() {
    // Level 5 opens once level 4 has a score of at least 1.
    if (Prefs::LevelScore(number - 1).Get() >= 1) {
        if (engine::GameObject* l = lockimage.Get()) l->SetActive(false);
        if (engine::Text* t = label.Get()) t->text = std::to_string(number);
    }
    int s = Prefs::LevelStarsCountOld(number).Get();
    for (int i = 1; i <= s; ++i)
        if (engine::Transform* star = transform().Find("Star" + std::to_string(i)))
            star->gameObject().SetActive(true);
}

void Level::StartLevel() {
    if (InitScript* player = InitScript::Instance.Get()) player->OnLevelClicked({number, {}});
}
