#pragma once
#include <climits>
#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"

// Every preference key the game reads or writes, each with its type, the value a missing key
// reads as, and the range a stored value is held to. Reads clamp into the range, so a hand-edited
// or damaged file can never hand the game a negative life or a level that does not exist; writes
// clamp too, and Add saturates instead of overflowing.
namespace Prefs {

struct IntKey {
    std::string name;
    int missing = 0;
    int min = 0;
    int max = INT_MAX;
    int Get() const;
    void Set(int v) const;
    // v + count held to the range, without overflow.
    void Add(int count) const;
    int Clamp(int v) const { return v < min ? min : v > max ? max : v; }
};

struct FloatKey {
    std::string name;
    float missing = 0;
    float min = 0;
    float max = 1;
    float Get() const;
    void Set(float v) const;
};

struct StringKey {
    std::string name;
    std::string missing{};
    std::string Get() const { return engine::PlayerPrefs::GetString(name, missing); }
    void Set(const std::string& v) const { engine::PlayerPrefs::SetString(name, v); }
};

// More lives than the cap come only from buying them; this much is far beyond any purchase.
inline constexpr int kMaxLifes = 9999;
// The longest countdown to the next life a store may hold: a day.
inline constexpr float kMaxRestLifeTimer = 86400;

// 1 once the first launch has given the starting lives, gems and volumes.
inline const IntKey Lauched{"Lauched", 0, 0, 1};
inline const IntKey Lifes{"Lifes", 0, 0, kMaxLifes};
inline const IntKey Gems{"Gems", 0, 0, INT_MAX};
// Seconds left until the next life, and when the app was last left ("" when never).
inline const FloatKey RestLifeTimer{"RestLifeTimer", 0, 0, kMaxRestLifeTimer};
inline const StringKey DateOfExit{"DateOfExit", ""};
// Volumes, 0 or 1; the first launch sets both to 1.
inline const FloatKey Music{"Music", 0, 0, 1};
inline const FloatKey Sound{"Sound", 0, 0, 1};
// The sound player reads a missing "Sound" as on.
inline const FloatKey SoundOnFirstRead{"Sound", 1, 0, 1};
// 1 silences the game controller's own sound source; nothing in the game writes it.
inline const IntKey NoSound{"noSound", 0, 0, 1};
// The level to play; read it through LevelToPlay().
inline const IntKey OpenLevel{"OpenLevel", 0, 0, INT_MAX};
// The booster stock, one key per kind, named as the kinds are.
inline const IntKey FiveBallsBoost{"FiveBallsBoost", 0, 0, INT_MAX};
inline const IntKey ColorBallBoost{"ColorBallBoost", 0, 0, INT_MAX};
inline const IntKey BombBallBoost{"BombBallBoost", 0, 0, INT_MAX};
inline const IntKey ThunderHBallBoost{"ThunderHBallBoost", 0, 0, INT_MAX};
inline const IntKey ThunderVBallBoost{"ThunderVBallBoost", 0, 0, INT_MAX};
// The daily reward: the day of its schedule, today's reward and its doubling taken, when the
// next day is due, when its window first showed, and whether it ever showed.
inline const IntKey DayReward{"DayReward", 0, 0, INT_MAX};
inline const IntKey GetReward{"GetReward", 0, 0, 1};
inline const IntKey GetRewardDouble{"GetRewardDouble", 0, 0, 1};
inline const StringKey TimeNextDay{"TimeNextDay", ""};
inline const StringKey TimeGetReward{"TimeGetReward", ""};
inline const IntKey FirstLoginApp{"FirstLoginApp", 0, 0, 1};
// 1 once the player chose to rate the game.
inline const IntKey RateUs{"RateUs", 0, 0, 1};

// The best result of level n: stars 0 to 3, and score.
IntKey LevelStars(int n);
IntKey LevelScore(int n);
// Stars of level n in an older form ("Level.007.StarsCount"); read by a level list, never written.
IntKey LevelStarsCountOld(int n);
// 1 once the bonus of level n was received.
IntKey Bonus(int n);

// The highest numbered level file of the data folder (0 when there is none).
int LastLevel();
// Level 1, and every level whose previous level has a star, up to the last level file.
bool IsLevelOpen(int n);
// The highest level that is open and has a level file; 1 when none has.
int HighestOpenLevel();

// The stored "OpenLevel" when a level of that number can be played. A fresh install has none
// and the map never stores 0: both mean the first level. A stored level without a level file
// (a damaged store, or levels taken away) falls back, with a warning, to the highest open one.
int LevelToPlay();

// Checks every stored key against its type and range: an entry of the wrong type is reported and
// dropped (so it reads as missing), a value out of range is reported and stored clamped, a date
// that does not parse is dropped. Every good entry is kept. Returns the lines reported.
std::vector<std::string> Repair();

}  // namespace Prefs
