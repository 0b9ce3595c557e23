/*
 * Waits for the map marker to reach a level and then opens that level's play window. The map's
 * event stores the destination and arms the wait; Update watches the distance and passes the
 * stored level to InitScript.
 */
#include "progress/AutoOpenWindowPlay.h"

#include "platform/core/TypeRegistry.h"
#include "platform/levelmap/LevelMap.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(AutoOpenWindowPlay);

void AutoOpenWindowPlay::Awake() {
    instance = this;
    engine::LevelMap::MarkerTargetSet.Add(
        [this](const engine::LevelReachedEventArgs& a) { SetPositionTarget(a.position, a.Number); }, this);
}

engine::Vec3 AutoOpenWindowPlay::Walker() const {
    engine::LevelMap* map = engine::LevelMap::instance.Get();
    engine::GameObject* marker = map ? map->marker() : nullptr;
    return marker ? marker->transform().position() : transform().position();
}

void AutoOpenWindowPlay::SetPositionTarget(engine::Vec3 point, int level) {
    target = point;
    currentLevel = level;
    isUpdate = true;
}

void AutoOpenWindowPlay::Update() {
    if (preventUpdate || !isUpdate) return;
    engine::Vec3 d = Walker() - target;
    // Squares are compared, so 0.1 means at most 0.01 here; z is ignored.
    if (d.x * d.x + d.y * d.y > kArrived * kArrived) return;
    // Disarmed before opening, so one arrival opens the window once.
    isUpdate = false;
    ManualOpenWindowPlay();
}

void AutoOpenWindowPlay::ManualOpenWindowPlay() {
    if (InitScriptName::InitScript* player = InitScriptName::InitScript::Instance.Get())
        player->OnLevelClicked({currentLevel, target});
}
