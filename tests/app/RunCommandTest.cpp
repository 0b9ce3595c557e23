#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "play/Tutorial.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class RunScriptTest : public enginetest::EngineTest {
protected:
    fs::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("hexpop-run-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path Script(const std::string& text) {
        fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p;
    }
    // `hexpop run` with these arguments and the source tree's data, its output captured.
    int RunWith(std::vector<std::string> args, std::string& out, std::string& err) {
        args.insert(args.begin(), "run");
        args.insert(args.end(), {"--data", HEXPOP_SOURCE_DATA_DIR});
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = hexpop::App::Run(args);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    int Run(const std::string& level, const fs::path& script, std::string& out, std::string& err) {
        return RunWith({"--level", level, "--script", script.string(), "--seed", "3"}, out, err);
    }
    static std::string ScriptFile(const std::string& name) {
        return std::string(HEXPOP_SOURCE_DIR) + "/tests/data/scripts/" + name;
    }
    static std::vector<nlohmann::ordered_json> Lines(const std::string& out) {
        std::vector<nlohmann::ordered_json> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty()) lines.push_back(nlohmann::ordered_json::parse(l));
        }
        return lines;
    }
};

TEST_F(RunScriptTest, AScriptShootsSettlesAndReportsTheLevel) {
    std::string level = std::string(HEXPOP_SOURCE_DIR) + "/tests/data/levels/water.txt";
    std::string out, err;
    int status =
        Run(level, Script("# one shot straight up\nstate\nshoot 0   # up\nsettle\nstate\n"), out, err);
    ASSERT_EQ(status, 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    const nlohmann::ordered_json& first = lines[0];
    const nlohmann::ordered_json& last = lines[2];
    std::vector<std::string> keys;
    for (auto& [k, v] : first.items()) keys.push_back(k);
    const std::vector<std::string> expected = {"time",          "frame",
                                               "scene",         "lives",
                                               "gems",          "openLevel",
                                               "livesText",     "GameStatus",
                                               "score",         "stars",
                                               "TargetCounter", "TotalTargets",
                                               "limitAmount",   "limitAmountDisplay",
                                               "ComboCount",    "launch",
                                               "next",          "angle",
                                               "pandasFreed",   "bugs",
                                               "musicVolume",   "soundVolume",
                                               "board",         "specials",
                                               "stock",         "boostType",
                                               "ActiveBoost",   "windows",
                                               "buttons",       "pendingReward",
                                               "advert",        "banner"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(first["GameStatus"], "Playing");
    EXPECT_EQ(first["TotalTargets"], 11);
    EXPECT_EQ(first["limitAmountDisplay"], 20);
    EXPECT_EQ(last["limitAmountDisplay"], 19);
    EXPECT_TRUE(last["launch"].is_string());
    EXPECT_GT(last["frame"].get<int>(), first["frame"].get<int>());
    // The water ball (13, 6) is gone, the stone that hung with it has fallen, and the shot sits
    // beside the stone column.
    auto has = [](const nlohmann::ordered_json& board, int r, int c) {
        for (auto& e : board)
            if (e[0] == r && e[1] == c) return true;
        return false;
    };
    EXPECT_TRUE(has(first["board"], 13, 6));
    EXPECT_FALSE(has(last["board"], 13, 6));
    EXPECT_FALSE(has(last["board"], 13, 5));
    EXPECT_EQ(last["board"].size(), first["board"].size() - 1);
    EXPECT_EQ(lines[1], lines[2]) << "the closing line repeats the state after the last command";
}

TEST_F(RunScriptTest, ABoughtBoosterTurnsTheLaunchBallAndTheStateListsTheMarkedBoardBalls) {
    // Row 2 of the fixture holds a chained red ball at column 2 and a spider ball at column 3.
    std::string level = std::string(HEXPOP_SOURCE_DIR) + "/tests/data/levels/kinds.txt";
    std::string out, err;
    ASSERT_EQ(Run(level, Script("buy BombBallBoost\nstate\n"), out, err), 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    const nlohmann::ordered_json& s = lines[0];
    EXPECT_EQ(s["launch"], "Ball") << "a booster ball has no colour";
    EXPECT_EQ(s["specials"], nlohmann::ordered_json::parse(R"([[2, 2, "chain"], [2, 3, "spider"]])"));
}

TEST_F(RunScriptTest, ClickPressesAButtonTheStateLinesListAndAnUnreachableOneEndsTheScript) {
    std::string out, err;
    int status = Run("1",
                     Script("click Canvas/PauseButton\nwait 0.5\nstate\nclick Canvas/PauseButton\n"
                            "click Canvas/MenuPause/Image/Resume\n"),
                     out, err);
    // The pause button is behind the open pause window: no press reaches it.
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("script line 4 (\"click\")"), std::string::npos) << err;
    EXPECT_NE(err.find("Canvas/PauseButton"), std::string::npos) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0]["GameStatus"], "Pause");
    EXPECT_EQ(lines[0]["windows"], nlohmann::ordered_json::parse(R"(["MenuPause"])"));
    std::vector<std::string> buttons = lines[0]["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Canvas/MenuPause/Image/Resume"), buttons.end());
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "Canvas/PauseButton"), buttons.end());
    // The script stopped there: the window is still open in the last line.
    EXPECT_EQ(lines[1]["windows"], lines[0]["windows"]);
    EXPECT_EQ(Run("1", Script("click\n"), out, err), 2);
}

TEST_F(RunScriptTest, TheStateGivesTheVolumesTheSoundAndMusicSwitchesSet) {
    std::string out, err;
    ASSERT_EQ(
        Run("1",
            Script(
                "state\nclick Canvas/PauseButton\nwait 0.5\nclick Canvas/MenuPause/Image/Switches/SoundOff\n"
                "click Canvas/MenuPause/Image/Switches/MusicOff\nstate\n"),
            out, err),
        0)
        << err;
    auto lines = Lines(out);
    ASSERT_GE(lines.size(), 2u) << out;
    ASSERT_TRUE(lines[0]["soundVolume"].is_number()) << lines[0];
    ASSERT_TRUE(lines[0]["musicVolume"].is_number()) << lines[0];
    // Each switch flips what it was.
    EXPECT_NE(lines[1]["soundVolume"], lines[0]["soundVolume"]);
    EXPECT_NE(lines[1]["musicVolume"], lines[0]["musicVolume"]);
    const float sound = lines[0]["soundVolume"], music = lines[0]["musicVolume"];
    EXPECT_EQ(lines[1]["soundVolume"].get<float>() > 0, sound == 0);
    EXPECT_EQ(lines[1]["musicVolume"].get<float>() > 0, music == 0);
}

TEST_F(RunScriptTest, AMalformedLineStopsBeforeAnythingRunsAndIsNamed) {
    struct Case {
        const char* script;
        const char* named;
    };
    const Case cases[] = {
        {"state\naim 1\n", "line 2"},
        {"shoot left\n", "line 1"},
        {"# fine\n\nwait 1\njump\n", "line 4"},
        {"key Q\n", "line 1"},
        {"settle 1 2\n", "line 1"},
        {"boost Rainbow\n", "line 1"},
        {"wait 1\nbuy None\n", "line 2"},
        {"pick 0\n", "line 1"},
        {"state\npick 2.5\n", "line 2"},
        {"clock soon\n", "line 1"},
        {"restart now\n", "line 1"},
        {"state\nad watch\n", "line 2"},
        {"ad\n", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string out, err;
        EXPECT_EQ(Run("1", Script(c.script), out, err), 2);
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
    std::string out, err;
    EXPECT_EQ(Run(dir.string() + "/missing.txt", Script("state\n"), out, err),
              2);  // the command line checks the file
}

TEST_F(RunScriptTest, OnTheMapAPickIsStoredAndARestartStartsAgainOnTheSameStore) {
    fs::path prefs = dir / "prefs";
    std::string out, err;
    int status =
        RunWith({"--scene", "map", "--prefs", prefs.string(), "--clock", "2026-12-22 20:45:03", "--script",
                 Script("state\npick 1\npick 3\nclock +60\npause\nprefs\nrestart\nstate\n").string()},
                out, err);
    ASSERT_EQ(status, 0) << err;
    // Level 3 is locked (or the map already gone): said, and nothing else changes.
    EXPECT_NE(err.find("line 3: level 3 cannot be picked"), std::string::npos) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0]["scene"], "map");
    EXPECT_EQ(lines[0]["lives"], 5);
    EXPECT_EQ(lines[0]["gems"], 50);
    EXPECT_EQ(lines[0]["livesText"], "FULL");
    const nlohmann::ordered_json& store = lines[1];
    EXPECT_EQ(store["OpenLevel"], 1);
    // The pick opened the play window; nothing is staked before its Play.
    EXPECT_EQ(store["Lifes"], 5);
    EXPECT_EQ(store["Lauched"], 1);
    EXPECT_EQ(store["DateOfExit"], "2026-12-22 20:46:03");
    EXPECT_EQ(lines[2]["scene"], "map");
    EXPECT_EQ(lines[2]["openLevel"], 1);
    EXPECT_EQ(lines[2]["gems"], 50);
}

TEST_F(RunScriptTest, TheJourneyOfANewPlayerThroughTheRunner) {
    std::string out, err;
    int status = RunWith({"--scene", "map", "--seed", "3", "--clock", "2026-12-22 20:45:03", "--prefs",
                          (dir / "prefs").string(), "--script", ScriptFile("journey.txt")},
                         out, err);
    ASSERT_EQ(status, 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 8u) << out;
    // Level 1 won on the staked life, which came back.
    EXPECT_EQ(lines[1]["GameStatus"], "Win");
    EXPECT_GE(lines[1]["stars"], 1);
    EXPECT_EQ(lines[1]["lives"], 5);
    // After a restart the map opens level 2, and a pick plays it.
    EXPECT_EQ(lines[2]["scene"], "map");
    EXPECT_EQ(lines[2]["score"], 0);
    EXPECT_EQ(lines[3]["scene"], "game");
    EXPECT_EQ(lines[3]["openLevel"], 2);
    // Lost: the life stays lost across a restart, and the countdown runs.
    EXPECT_EQ(lines[3]["GameStatus"], "GameOver");
    EXPECT_EQ(lines[4]["lives"], 4);
    EXPECT_NE(lines[4]["livesText"], "FULL");
    // A quarter of an hour in the background refills it.
    EXPECT_EQ(lines[5]["lives"], 5);
    EXPECT_EQ(lines[5]["livesText"], "FULL");
    EXPECT_GE(lines[6]["Level1Stars"], 1);
    EXPECT_GT(lines[6]["Score1"], 0);
}

TEST_F(RunScriptTest, TheBoostersScriptBuysAndUsesEveryBoosterAndWinsABonus) {
    std::string out, err;
    int status = RunWith({"--level", "7", "--seed", "3", "--prefs", (dir / "prefs").string(), "--script",
                          ScriptFile("boosters.txt")},
                         out, err);
    ASSERT_EQ(status, 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 8u) << out;
    // Five more moves for 8 gems.
    EXPECT_EQ(lines[1]["gems"], 42);
    EXPECT_EQ(lines[1]["limitAmountDisplay"], lines[0]["limitAmountDisplay"].get<int>() + 5);
    // Then a rainbow and a bomb for 10 each and a horizontal thunder for 6.
    EXPECT_EQ(lines[2]["gems"], 16);
    EXPECT_EQ(lines[2]["ActiveBoost"], "ThunderHBallBoost");
    // One into stock for 12, then used from it.
    EXPECT_EQ(lines[3]["gems"], 4);
    EXPECT_EQ(lines[3]["stock"]["ThunderVBallBoost"], 1);
    EXPECT_EQ(lines[4]["stock"]["ThunderVBallBoost"], 0);
    EXPECT_EQ(lines[4]["launch"], "Ball");
    EXPECT_EQ(lines[4]["ActiveBoost"], "ThunderVBallBoost");
    for (const auto& [kind, n] : lines[4]["stock"].items()) EXPECT_EQ(n, 0) << kind;
    // The bonus window, and one booster of its kind after closing it, back on the map.
    EXPECT_EQ(lines[5]["windows"], nlohmann::ordered_json::parse(R"(["BonusScene"])"));
    EXPECT_EQ(lines[6]["scene"], "map");
    int total = 0;
    for (const auto& [kind, n] : lines[6]["stock"].items()) total += n.get<int>();
    EXPECT_EQ(total, 1);
}

}  // namespace

namespace {

// The daily reward, the adverts and the tutorials through the runner, as the screenshots of
// docs/screenshots were made.
TEST_F(RunScriptTest, TheRewardsScriptCollectsTheDailyRewardAndMeetsTheAdvertsAndCards) {
    fs::copy(std::string(HEXPOP_SOURCE_DIR) + "/tests/data/prefs/rewards", dir / "prefs");
    fs::path cwd = fs::current_path();
    // The script's screenshots land here.
    fs::current_path(dir);
    std::string out, err;
    int status = RunWith({"--scene", "map", "--seed", "3", "--clock", "2026-12-22 20:45:03", "--prefs",
                          (dir / "prefs").string(), "--script", ScriptFile("rewards.txt")},
                         out, err);
    fs::current_path(cwd);
    Tutorial::showCards = false;
    ASSERT_EQ(status, 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 12u) << out;
    // The first open start: the window by itself, the banner on the map; 5 gems free, 5 more for the video.
    EXPECT_EQ(lines[0]["gems"], 50);
    EXPECT_EQ(lines[0]["banner"], true);
    EXPECT_EQ(lines[1]["gems"], 55);
    EXPECT_EQ(lines[1]["pendingReward"], "GetDailyBonus");
    EXPECT_EQ(lines[1]["advert"], "video");
    EXPECT_EQ(lines[2]["gems"], 60);
    EXPECT_EQ(lines[2]["pendingReward"], "None");
    EXPECT_EQ(lines[3]["windows"], nlohmann::json::array({"MenuPlay"}));
    // Day 2: a skipped video gives nothing, a watched one twice the day's 10.
    EXPECT_EQ(lines[4]["gems"], 60);
    EXPECT_EQ(lines[5]["gems"], 80);
    // Level 1's card holds play; the skipped second chance gives nothing, the watched one 3 moves.
    EXPECT_EQ(lines[6]["GameStatus"], "Tutorial");
    EXPECT_EQ(lines[6]["windows"], nlohmann::json::array({"Tutorial"}));
    EXPECT_EQ(lines[7]["GameStatus"], "GameOver");
    EXPECT_EQ(lines[7]["limitAmount"], 0);
    EXPECT_EQ(lines[8]["limitAmount"], 3);
    EXPECT_EQ(lines[8]["GameStatus"], "Playing");
    // The third game scene's win brings the interstitial; finished, it goes.
    EXPECT_EQ(lines[9]["advert"], "interstitial");
    EXPECT_EQ(lines[10]["advert"], nullptr);
    EXPECT_TRUE(fs::exists(dir / "daily-window.png"));
    EXPECT_TRUE(fs::exists(dir / "interstitial.png"));
}

}  // namespace
