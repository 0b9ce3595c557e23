/*
 * Keeps star counts in a vector where level N sits at index N - 1; only saving grows it, and
 * out-of-range levels read as 0.
 */
#include "platform/levelmap/MapProgressTable.h"

#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(MapProgressTable);

int MapProgressTable::LoadLevelStarsCount(int level) {
    if (level < 1 || level > static_cast<int>(stars.size())) return 0;
    return stars[level - 1];
}

void MapProgressTable::SaveLevelStarsCount(int level, int starsCount) {
    if (level < 1) return;
    // Saving level 5 into an empty table adds five entries, the first four 0.
    if (level > static_cast<int>(stars.size())) stars.resize(level, 0);
    stars[level - 1] = starsCount;
}

void MapProgressTable::ClearLevelProgress(int level) {
    if (level >= 1 && level <= static_cast<int>(stars.size())) stars[level - 1] = 0;
}

}  // namespace engine
