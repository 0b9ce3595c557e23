#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/levelmap/IMapProgressManager.h"

namespace engine {

// A stand-in progress manager for scenes and tools: the stars of level N are entry N - 1 of
// `stars`, kept in memory only. Put it on the level map's object and the map reads it.
class MapProgressTable : public Component, public IMapProgressManager {
public:
    std::vector<int> stars;

    template <class B>
    static void Reflect(B& b) {
        b.Field("stars", &MapProgressTable::stars);
    }

    int LoadLevelStarsCount(int level) override;
    void SaveLevelStarsCount(int level, int starsCount) override;
    void ClearLevelProgress(int level) override;
};

}  // namespace engine
