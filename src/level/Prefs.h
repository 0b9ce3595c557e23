#pragma once
#include <string>

#include "platform/store/PlayerPrefs.h"

// Every preference key the game reads or writes, each with the value a missing key reads as.
namespace Prefs {

struct IntKey {
    std::string name;
    int missing = 0;
    int Get() const { return engine::PlayerPrefs::GetInt(name, missing); }
    void Set(int v) const { engine::PlayerPrefs::SetInt(name, v); }
};

struct FloatKey {
    std::string name;
    float missing = 0;
    float Get() const { return engine::PlayerPrefs::GetFloat(name, missing); }
    void Set(float v) const { engine::PlayerPrefs::SetFloat(name, v); }
};

// 1 once the first launch has given the starting lives, gems and volumes.
inline const IntKey Lauched{"Lauched", 0};
inline const IntKey Lifes{"Lifes", 0};
inline const IntKey Gems{"Gems", 0};
// Volumes, 0 or 1; the first launch sets both to 1.
inline const FloatKey Music{"Music", 0};
inline const FloatKey Sound{"Sound", 0};
// The sound player reads a missing "Sound" as on.
inline const FloatKey SoundOnFirstRead{"Sound", 1};
// 1 silences the game controller's own sound source; nothing in the game writes it.
inline const IntKey NoSound{"noSound", 0};
// 1 once the player chose to rate the game.
inline const IntKey RateUs{"RateUs", 0};
// The level to play; read it through LevelToPlay().
inline const IntKey OpenLevel{"OpenLevel", 0};

// A fresh install has no "OpenLevel" and the map never stores 0: both mean the first level.
inline int LevelToPlay() {
    int level = OpenLevel.Get();
    return level == 0 ? 1 : level;
}

// The best result of level n: stars 0 to 3, and score.
inline IntKey LevelStars(int n) {
    return {"Level" + std::to_string(n) + "Stars", 0};
}
inline IntKey LevelScore(int n) {
    return {"Score" + std::to_string(n), 0};
}

}  // namespace Prefs
