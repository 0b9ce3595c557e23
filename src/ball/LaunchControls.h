#pragma once
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

// What a shot asks the launcher, which sits a layer up and fills these in at start-up (the aim
// preview and the input wrapper). Plain functions, so nothing here outlives a scene. Unset, a
// shot flies straight up and no press counts as one on the interface.
struct LaunchControls {
    // The held pointer is over an interface control or a world button.
    static inline bool (*pressOverInterface)() = nullptr;
    // The press belongs to the swap button.
    static inline bool (*overSwapButton)() = nullptr;
    // The aim point in the world, if the aim preview has one.
    static inline std::optional<engine::Vec2> (*aimPoint)() = nullptr;
    // The slot the aim preview predicts for a shot at `aim`, or none.
    static inline engine::GameObject* (*predictLanding)(engine::Vec2 aim) = nullptr;

    static bool PressOverInterface() { return pressOverInterface && pressOverInterface(); }
    static bool OverSwapButton() { return overSwapButton && overSwapButton(); }
    static std::optional<engine::Vec2> AimPoint() { return aimPoint ? aimPoint() : std::nullopt; }
    static engine::GameObject* PredictLanding(engine::Vec2 aim) {
        return predictLanding ? predictLanding(aim) : nullptr;
    }
};
