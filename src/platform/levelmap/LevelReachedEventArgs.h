#pragma once
#include "platform/core/Vec3.h"

namespace engine {

// Payload of the level map's notifications: the level, and where on the map it happened (the
// button's centre for a pick, the marker's resting point for the marker's walk).
struct LevelReachedEventArgs {
    int Number = 0;
    Vec3 position{};
};

}  // namespace engine
