/*
 * Holds the stored preferences to their ranges, decides which level can be played and repairs a
 * damaged store. A level counts as open by two things: its file exists, and the level before it
 * has a star. LevelToPlay and Repair both lean on that rule and share HighestOpenLevel as their
 * fallback. Repair goes through the fixed keys first, then the level to play, then whatever
 * per-level keys the store contains, and collects one line for each entry it changed.
 */
#include "level/Prefs.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DateTime.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/resources/Resources.h"

namespace Prefs {

using engine::PlayerPrefs;

int IntKey::Get() const {
    return Clamp(PlayerPrefs::GetInt(name, missing));
}

void IntKey::Set(int v) const {
    PlayerPrefs::SetInt(name, Clamp(v));
}

void IntKey::Add(int count) const {
    // The sum is made in a wider type: INT_MAX gems plus 5 would overflow an int, but here it is
    // cut back to INT_MAX. Likewise 2 lives plus -5 gives -3 and stores 0.
    long long sum = static_cast<long long>(Get()) + count;
    if (sum < min) sum = min;
    if (sum > max) sum = max;
    PlayerPrefs::SetInt(name, static_cast<int>(sum));
}

float FloatKey::Get() const {
    float v = PlayerPrefs::GetFloat(name, missing);
    return v < min ? min : v > max ? max : v;
}

void FloatKey::Set(float v) const {
    // NaN fails both comparisons and would be stored as it is, so it has its own test and becomes
    // the missing value.
    PlayerPrefs::SetFloat(name, std::isnan(v) ? missing : v < min ? min : v > max ? max : v);
}

IntKey LevelStars(int n) {
    return {"Level" + std::to_string(n) + "Stars", 0, 0, 3};
}
IntKey LevelScore(int n) {
    return {"Score" + std::to_string(n), 0, 0, INT_MAX};
}
IntKey LevelStarsCountOld(int n) {
    char digits[16];
    // Pads to at least three digits: 7 gives "007", while 1234 keeps its four.
    std::snprintf(digits, sizeof digits, "%03d", n);
    return {std::string("Level.") + digits + ".StarsCount", 0, 0, 3};
}
IntKey Bonus(int n) {
    return {"Bonus_" + std::to_string(n), 0, 0, 1};
}

int LastLevel() {
    // Counted once per data folder: the level files do not change while the game runs.
    static std::filesystem::path countedIn;
    static int last = 0;
    // The count is made again when the data folder is another one than last time.
    if (countedIn.empty() || countedIn != engine::Resources::DataDir()) {
        countedIn = engine::Resources::DataDir();
        last = engine::LevelMap::CountLevelFiles("levels");
    }
    return last;
}

namespace {
bool HasLevelFile(int n) {
    // The range test comes first and spares a lookup for impossible numbers; a number within the
    // range can still be a gap, so the file itself is asked for too.
    return n >= 1 && n <= LastLevel() && engine::Resources::TextFile(LevelData::ResourcePath(n)).has_value();
}
}  // namespace

bool IsLevelOpen(int n) {
    if (!HasLevelFile(n)) return false;
    // Level 1 is tested first, so the stars of a level 0 are not looked up.
    return n == 1 || LevelStars(n - 1).Get() > 0;
}

int HighestOpenLevel() {
    // Searches from the top, so an open level above a closed one still wins. Level 1 is the answer
    // without a test.
    for (int n = LastLevel(); n > 1; --n)
        if (IsLevelOpen(n)) return n;
    return 1;
}

int LevelToPlay() {
    // Read raw, not through OpenLevel.Get(): the clamp would turn a stored -3 into 0 and pass it
    // off as a fresh install, without a warning.
    int stored = PlayerPrefs::GetInt(OpenLevel.name, 0);
    if (stored == 0) return 1;
    if (HasLevelFile(stored)) return stored;
    int fallback = HighestOpenLevel();
    // Both the controller and the level builder ask as a scene starts: say it once.
    static int warnedFor = 0;
    if (warnedFor != stored) {
        warnedFor = stored;
        engine::Log::Warning("stored \"OpenLevel\" {} names no playable level; playing level {}", stored,
                             fallback);
    }
    return fallback;
}

namespace {

// "Level12Stars" -> 12 for prefix "Level" and suffix "Stars"; nullopt when the key has another form.
std::optional<int> NumberBetween(const std::string& key, std::string_view prefix, std::string_view suffix) {
    // The key must be longer than both ends together, which leaves at least one character for the
    // number: "LevelStars" is refused.
    if (key.size() <= prefix.size() + suffix.size() || key.compare(0, prefix.size(), prefix) != 0 ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    std::string digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // Nine digits reach 999999999 at most, which fits an int; ten could overflow it below.
    if (digits.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

struct Checker {
    std::vector<std::string> reported;

    void Report(std::string line) {
        engine::Log::Warning("preferences: {}", line);
        reported.push_back(std::move(line));
    }
    bool TypeIs(const std::string& name, PlayerPrefs::Type type, const char* what) {
        PlayerPrefs::Type t = PlayerPrefs::TypeOf(name);
        // A missing key gives false without a report, since there is nothing to repair.
        if (t == PlayerPrefs::Type::None || t == type) return t == type;
        Report("\"" + name + "\" is not " + what + "; using its default");
        PlayerPrefs::DeleteKey(name);
        return false;
    }
    void Check(const IntKey& k) {
        if (!TypeIs(k.name, PlayerPrefs::Type::Int, "a whole number")) return;
        int v = PlayerPrefs::GetInt(k.name);
        if (k.Clamp(v) == v) return;
        Report("\"" + k.name + "\" " + std::to_string(v) + " is out of range; using " +
               std::to_string(k.Clamp(v)));
        k.Set(v);
    }
    void Check(const FloatKey& k) {
        if (!TypeIs(k.name, PlayerPrefs::Type::Float, "a number")) return;
        float v = PlayerPrefs::GetFloat(k.name);
        // Written so that NaN fails it too. Set comes before the report, so that k.Get() names the
        // value that was really stored.
        if (v >= k.min && v <= k.max) return;
        k.Set(v);
        Report(fmt::format("\"{}\" {} is out of range; using {}", k.name, v, k.Get()));
    }
    void CheckDate(const StringKey& k) {
        if (!TypeIs(k.name, PlayerPrefs::Type::String, "a date")) return;
        std::string v = k.Get();
        if (v.empty() || engine::DateTime::Parse(v)) return;
        Report("\"" + k.name + "\" is not a date; using its default");
        PlayerPrefs::DeleteKey(k.name);
    }
};

}  // namespace

std::vector<std::string> Repair() {
    Checker c;
    for (const IntKey* k : {&Lauched, &Lifes, &Gems, &NoSound, &FiveBallsBoost, &ColorBallBoost,
                            &BombBallBoost, &ThunderHBallBoost, &ThunderVBallBoost, &DayReward, &GetReward,
                            &GetRewardDouble, &FirstLoginApp, &RateUs})
        c.Check(*k);
    for (const FloatKey* k : {&RestLifeTimer, &Music, &Sound}) c.Check(*k);
    for (const StringKey* k : {&DateOfExit, &TimeNextDay, &TimeGetReward}) c.CheckDate(*k);

    if (c.TypeIs(OpenLevel.name, PlayerPrefs::Type::Int, "a whole number")) {
        int stored = PlayerPrefs::GetInt(OpenLevel.name);
        // 0 stays, as it means the first level; a negative number has no level file and is
        // replaced.
        if (stored != 0 && !HasLevelFile(stored)) {
            int fallback = HighestOpenLevel();
            c.Report("\"OpenLevel\" " + std::to_string(stored) + " names no playable level; using " +
                     std::to_string(fallback));
            OpenLevel.Set(fallback);
        }
    }

    // The keys of each level, whatever levels the store has seen.
    const std::vector<std::pair<std::pair<std::string_view, std::string_view>, std::function<IntKey(int)>>>
        perLevel = {{{"Level", "Stars"}, LevelStars},
                    {{"Score", ""}, LevelScore},
                    {{"Bonus_", ""}, Bonus},
                    {{"Level.", ".StarsCount"}, LevelStarsCountOld}};
    for (const std::string& key : PlayerPrefs::Keys()) {
        for (const auto& [form, make] : perLevel) {
            std::optional<int> n = NumberBetween(key, form.first, form.second);
            if (!n) continue;
            // The name is built anew from the number and compared: "Level007Stars" yields 7, but
            // the game's key is "Level7Stars", so the odd entry is left alone.
            IntKey k = make(*n);
            // "Level.7.StarsCount" is not the three-digit form the game reads: leave it be.
            if (k.name == key) c.Check(k);
        }
    }
    return c.reported;
}

}  // namespace Prefs
