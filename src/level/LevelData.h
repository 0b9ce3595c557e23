#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "level/BallColor.h"
#include "level/ModeGame.h"

// The process-wide level definition, filled by the level readers. A read overwrites only what
// the text gives; the rest keeps its value from the previous read in the same run.
class LevelData {
public:
    static inline std::array<int, 770> map{};
    static inline ModeGame mode = ModeGame::Vertical;
    // Level colour set: keys 0, 1, 2 … in order of addition.
    static inline std::map<int, BallColor> colorsDict;
    static inline int colors = 0;
    static inline int star1 = 0, star2 = 0, star3 = 0;

    // The two move counts: balls the player still has, and moves shown. Negative values store 0.
    static float LimitAmount() { return limitAmount; }
    static void SetLimitAmount(float v) { limitAmount = v < 0 ? 0 : v; }
    static float LimitAmountDisplay() { return limitAmountDisplay; }
    static void SetLimitAmountDisplay(float v) { limitAmountDisplay = v < 0 ? 0 : v; }

    // The mode-only reader used by the map: the mode of the level's "MODE " line.
    static ModeGame GetTarget(int levelNumber);
    static bool LoadLevel(int currentLevel);
    static void ProcesDataFromString(std::string_view mapText);

    // "Levels/12" for 12.
    static std::string ResourcePath(int levelNumber) { return "Levels/" + std::to_string(levelNumber); }
    // Back to the defaults of a new process (tests and tools that read several levels).
    static void ResetForTests();

    static inline float limitAmount = 40;
    static inline float limitAmountDisplay = 40;
};
