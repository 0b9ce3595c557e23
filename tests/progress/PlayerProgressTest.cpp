// The player's store: the first launch, the economy, the stake of a level, and stored values
// that are out of range or unusable, as the real scenes start on them.
#include <climits>
#include <fstream>

#include "level/Prefs.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "progress/CustomShop.h"
#include "progress/InitScript.h"
#include "support/MapSceneTest.h"

using engine::PlayerPrefs;

namespace {

// Works on a real store in prefsDir, so a test can tell what reached the disk from what was only
// held in memory.
class PlayerProgressTest : public gametest::MapSceneTest {
protected:
    // Writes prefs.json as a player's earlier run (or a hand edit) left it, and opens it.
    void StoreFile(const std::string& values) {
        // The store is closed while its file is replaced, then opened again to read the new
        // content. `values` goes in as raw JSON entries tagged by type, such as "Gems": {"int":
        // 120}, so a test can store a wrong type on purpose.
        PlayerPrefs::Close();
        std::filesystem::create_directories(prefsDir);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(prefsDir / "prefs.json") << "{\"version\": 1, \"values\": {" << values << "}}";
        PlayerPrefs::Open(prefsDir);
    }
    // What a new run of the game finds on disk.
    void Reopen() {
        // Drops the values in memory, so later reads show what was saved.
        PlayerPrefs::Close();
        PlayerPrefs::Open(prefsDir);
    }
};

TEST_F(PlayerProgressTest, AFreshInstallStartsWithFiveLivesFiftyGemsAndTheSoundOnAndSavesIt) {
    StartMap();
    EXPECT_TRUE(InitScript::FirstTime);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Lifes"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Lauched"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 1.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 1.f);
    // The default of -1 comes back only if the key is absent: a first launch stores no boosts.
    for (const char* boost :
         {"FiveBallsBoost", "ColorBallBoost", "BombBallBoost", "ThunderHBallBoost", "ThunderVBallBoost"})
        EXPECT_EQ(PlayerPrefs::GetInt(boost, -1), -1) << boost;
    EXPECT_EQ(InitScript::Instance->FireBallBoost, 0);
    // The next start is no first launch: nothing is granted again.
    InitScript::SetGems(7);
    // Written out before the relaunch. With 7 gems, a repeated grant would show as a different
    // number.
    PlayerPrefs::Save();
    Relaunch();
    StartMap();
    EXPECT_FALSE(InitScript::FirstTime);
    EXPECT_EQ(InitScript::Gems(), 7);
}

TEST_F(PlayerProgressTest, TheEconomyHoldsLivesAndGemsInTheirRangesAndSavesEveryChange) {
    StartMap();
    InitScript& player = *InitScript::Instance;
    CustomShop& shop = *engine::GameObject::Create("Shop")->AddComponent<CustomShop>();
    struct Case {
        const char* what;
        int lives, gems;
        std::function<void()> act;
        int livesAfter, gemsAfter;
    };
    // The cap of five binds gifts but not purchases: 4 + 3 gives 5, a stored 7 stays 7, a bought
    // life makes 6. Sums stop at their limits, so INT_MAX - 3 + 50 ends at INT_MAX and 5 - 12 at
    // 0. Buying two lives for 20 needs the full price: 30 gems leave 10, while 10 gems change
    // nothing.
    const Case cases[] = {
        {"a gift tops up to the cap", 4, 0, [&] { player.AddLife(3); }, 5, 0},
        {"a gift leaves bought lives", 7, 0, [&] { player.AddLife(1); }, 7, 0},
        {"a bought life may pass the cap", 5, 0, [&] { player.BuyLifes(); }, 6, 0},
        {"no life to spend", 0, 0, [&] { player.SpendLife(1); }, 0, 0},
        {"a life spent", 3, 0, [&] { player.SpendLife(1); }, 2, 0},
        {"a refill", 1, 0, [&] { player.RestoreLifes(); }, 5, 0},
        {"gems added", 5, 10, [&] { player.AddGems(25); }, 5, 35},
        {"gems saturate", 5, INT_MAX - 3, [&] { player.AddGems(50); }, 5, INT_MAX},
        {"gems spent", 5, 30, [&] { player.SpendGems(12); }, 5, 18},
        {"gems never below 0", 5, 5, [&] { player.SpendGems(12); }, 5, 0},
        {"lives saturate", Prefs::kMaxLifes, 0, [&] { player.BuyLifes(); }, Prefs::kMaxLifes, 0},
        {"two lives bought", 5, 30, [&] { shop.Buy2Lifes(20); }, 7, 10},
        {"two lives too dear", 5, 10, [&] { shop.Buy2Lifes(20); }, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitScript::SetLifes(c.lives);
        InitScript::SetGems(c.gems);
        // The starting values go to disk first. A change that the action left only in memory would
        // then read back as the old number.
        PlayerPrefs::Save();
        c.act();
        Reopen();
        EXPECT_EQ(InitScript::Lifes(), c.livesAfter);
        EXPECT_EQ(InitScript::Gems(), c.gemsAfter);
    }
}

TEST_F(PlayerProgressTest, AStakedLifeComesBackOnAWinAndStaysLostOnALoss) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // Resets the board pool, if there is one yet, so the second pass does not build on the
        // first one's board.
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        // The play window's Play stakes the life before the level starts.
        InitScript::Instance->SpendLife(1);
        ASSERT_EQ(InitScript::Lifes(), 4);
        driver.Key(win ? engine::KeyCode::W : engine::KeyCode::L);
        // Either window ends the wait, as the key pressed decides which one comes.
        ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete") || Shown("MenuPreGameOver"); }, 12));
        Reopen();
        // The stake took the count from 5 to 4; a win gives it back, a loss leaves it at 4. Read
        // after reopening, so the result must have been saved.
        EXPECT_EQ(InitScript::Lifes(), win ? 5 : 4);
        // Each pass starts from five lives, whatever the last one left.
        InitScript::SetLifes(5);
    }
}

TEST_F(PlayerProgressTest, LeavingTheAppSavesLivesGemsTheCountdownAndTheTime) {
    StartMap();
    InitScript::SetLifes(3);
    InitScript::SetGems(44);
    InitScript::RestLifeTimer = 321;
    // Not saved yet: a killed process would lose these, so the pause must write them.
    engine::FrameLoop::ApplicationPause(true);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Lifes"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 44);
    EXPECT_NEAR(PlayerPrefs::GetFloat("RestLifeTimer"), 321, 1);
    // The test clock is pinned, so the saved time can be compared as exact text.
    EXPECT_EQ(PlayerPrefs::GetString("DateOfExit"), "2026-12-22 20:45:03");
}

TEST_F(PlayerProgressTest, StoredValuesOutOfRangeAreHeldToItAndTheGoodOnesKept) {
    StoreFile(R"("Lauched": {"int": 1}, "Lifes": {"int": -4}, "Gems": {"int": 120},
                 "Level1Stars": {"int": 9}, "Level2Stars": {"int": 2}, "Score1": {"int": -50},
                 "Music": {"float": 7.5}, "Sound": {"string": "loud"}, "DateOfExit": {"string": "yesterday"},
                 "RestLifeTimer": {"float": -30}, "OpenLevel": {"int": 2})");
    // Starts capturing after the file is opened, so the messages expected below must come from the
    // scene's start.
    engine::LogCapture log;
    StartMap(PlayWindow::StaysShut);
    EXPECT_TRUE(log.Contains("\"Lifes\" -4 is out of range"));
    EXPECT_TRUE(log.Contains("\"Sound\" is not a number"));
    // The corrections must be in the file too, not just in memory.
    Reopen();
    // Numbers out of range move to the nearest limit: -4 lives become 0, 9 stars become 3, a
    // volume of 7.5 becomes 1. Values of no use, a word for a volume or for a date, lose their key
    // instead.
    EXPECT_EQ(PlayerPrefs::GetInt("Lifes"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Stars"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level2Stars"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Score1"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 1.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DateOfExit"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetFloat("RestLifeTimer", -1), 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 2);
}

TEST_F(PlayerProgressTest, ALevelThatCannotBePlayedFallsBackToTheHighestOpenOne) {
    // One value below the range, one just past the last level, one far past it, and the largest
    // int.
    for (const std::string& stored : {std::string("-5"), std::to_string(Prefs::LastLevel() + 1),
                                      std::string("999"), std::string("2147483647")}) {
        SCOPED_TRACE(stored);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        // Levels 1 and 2 have stars, so level 3 is the highest open one and the expected fallback.
        StoreFile(std::string(R"("Lauched": {"int": 1}, "Lifes": {"int": 5}, "Level1Stars": {"int": 2},
                                "Level2Stars": {"int": 1}, "OpenLevel": {"int": )") +
                  stored + "}");
        engine::LogCapture log;
        Load({});
        EXPECT_TRUE(log.Contains("names no playable level"));
        EXPECT_EQ(Controller().currentLevel, 3);
        // The fallback also replaces the bad number in the store.
        EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 3);
    }
}

TEST_F(PlayerProgressTest, TheFirstLaunchOnAFullPurseDoesNotOverflow) {
    // Without the "Lauched" key this counts as a first launch. Its 50 gems on top of INT_MAX would
    // overflow, so the purse must stay at the limit, while the lives come down to five.
    StoreFile(R"("Gems": {"int": 2147483647}, "Lifes": {"int": 2147483647})");
    StartMap();
    EXPECT_EQ(InitScript::Gems(), INT_MAX);
    EXPECT_EQ(InitScript::Lifes(), 5);
}

}  // namespace
