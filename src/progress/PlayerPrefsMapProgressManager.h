#pragma once
#include <memory>

#include "platform/levelmap/IMapProgressManager.h"

// The level map's progress from the player's store: the stars of level n are "Level" + n +
// "Stars", which the win writes. The player state hands the shared one to the level map.
class PlayerPrefsMapProgressManager : public engine::IMapProgressManager {
public:
    // One per process.
    static const std::shared_ptr<PlayerPrefsMapProgressManager>& Shared();

    int LoadLevelStarsCount(int level) override;
    void SaveLevelStarsCount(int level, int starsCount) override;
    void ClearLevelProgress(int level) override;
};
