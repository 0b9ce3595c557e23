#pragma once

// The reward a rewarded video grants once it has been watched.
enum class RewardedAdsType : int {
    GetLifes = 0,
    GetGems = 1,
    GetGoOn = 2,
    GetDailyBonus = 3,
    GetBonus = 4,
    GetSecondChance = 5,
    None = 6
};
