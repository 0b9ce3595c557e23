#pragma once
#include <array>
#include <optional>
#include <string_view>

// The booster the player has just picked; None when no booster is active.
enum class BoostType : int {
    FiveBallsBoost = 0,
    ColorBallBoost = 1,
    BombBallBoost = 2,
    ThunderHBallBoost = 3,
    ThunderVBallBoost = 4,
    None = 5,
};

// The names of the kinds, in their order ("None" last).
inline constexpr std::array<std::string_view, 6> kBoostTypeNames = {
    "FiveBallsBoost", "ColorBallBoost", "BombBallBoost", "ThunderHBallBoost", "ThunderVBallBoost", "None"};

constexpr std::optional<BoostType> BoostTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kBoostTypeNames.size(); ++i) {
        if (kBoostTypeNames[i] == name) return static_cast<BoostType>(i);
    }
    return std::nullopt;
}
