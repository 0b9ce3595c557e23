#pragma once

// The booster the player has just picked; None when no booster is active.
enum class BoostType : int {
    FiveBallsBoost = 0,
    ColorBallBoost = 1,
    BombBallBoost = 2,
    ThunderHBallBoost = 3,
    ThunderVBallBoost = 4,
    None = 5,
};
