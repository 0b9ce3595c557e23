#pragma once

namespace engine {

// Where the level map reads each level's stars. The game keeps them in its own store; the map
// only asks. A level N >= 2 stays locked while level N - 1 has no star, unless a manager says
// otherwise.
class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;

    // 0 to 3; 0 when nothing is stored.
    virtual int LoadLevelStarsCount(int level) = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;

    virtual bool IsLevelLocked(int level) { return level >= 2 && LoadLevelStarsCount(level - 1) <= 0; }
};

}  // namespace engine
