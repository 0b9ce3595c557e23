/*
 * Keeps star counts under the keys of Prefs::LevelStars, one per level, and flushes the store
 * after each save or clear.
 */
#include "progress/PlayerPrefsMapProgressManager.h"

#include <algorithm>

#include "level/Prefs.h"

namespace {
Prefs::IntKey KeyOf(int level) {
    // Levels below 1 share level 1's key, so clearing level 0 erases the stars of level 1.
    return Prefs::LevelStars(std::max(level, 1));
}
}  // namespace

const std::shared_ptr<PlayerPrefsMapProgressManager>& PlayerPrefsMapProgressManager::Shared() {
    static const auto shared = std::make_shared<PlayerPrefsMapProgressManager>();
    return shared;
}

int PlayerPrefsMapProgressManager::LoadLevelStarsCount(int level) {
    return KeyOf(level).Get();
}

void PlayerPrefsMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
    KeyOf(level).Set(starsCount);
    engine::PlayerPrefs::Save();
}

void PlayerPrefsMapProgressManager::ClearLevelProgress(int level) {
    engine::PlayerPrefs::DeleteKey(KeyOf(level).name);
    engine::PlayerPrefs::Save();
}
