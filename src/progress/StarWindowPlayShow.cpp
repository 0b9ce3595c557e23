/*
 * Lights the star objects to match the count held by a level's map button. ShowStar only turns
 * stars on, so HideAllStar has to run before it when another level is picked, or the earlier
 * level's stars stay lit.
 */
#include "progress/StarWindowPlayShow.h"

#include "level/ObjectNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/levelmap/LevelMap.h"

HEXPOP_COMPONENT(StarWindowPlayShow);

namespace {
void Show(const engine::Ref<engine::GameObject>& star, bool on) {
    if (engine::GameObject* s = star.Get()) s->SetActive(on);
}
}  // namespace

StarWindowPlayShow* StarWindowPlayShow::Find() {
    engine::GameObject* canvas = engine::GameObject::Find(ObjectName::Canvas);
    engine::Transform* window = canvas ? canvas->transform().Find(ObjectName::MenuPlay) : nullptr;
    return window ? window->gameObject().GetComponentInChildren<StarWindowPlayShow>(true) : nullptr;
}

void StarWindowPlayShow::FindLevels() {
    engine::LevelMap* map = engine::LevelMap::instance.Get();
    if (map) Levels = map->buttons();
}

void StarWindowPlayShow::HideAllStar() {
    Show(star1, false);
    Show(star2, false);
    Show(star3, false);
}

void StarWindowPlayShow::ShowStar(int index) {
    // Start may have run before the map had its buttons, so an empty list is fetched again here.
    if (Levels.empty()) FindLevels();
    if (index < 0 || static_cast<size_t>(index) >= Levels.size()) return;
    engine::MapLevelButton* level = Levels[static_cast<size_t>(index)].Get();
    int stars = level ? level->StarsCount : 0;
    // The tests add up: 2 stars light star1 and star2, while 0 stars or a missing button light
    // none.
    if (stars > 0) Show(star1, true);
    if (stars > 1) Show(star2, true);
    if (stars > 2) Show(star3, true);
}
