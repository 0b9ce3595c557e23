#include "app/InterfaceProbe.h"
#include "level/MeshRegister.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progress/InitScript.h"
#include "support/PlaySceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::KeyCode;

namespace {

class EndWindowsTest : public gametest::PlaySceneTest {
protected:
    // Each window opens with a short grow; a player presses once it stands still.
    static constexpr float kOpening = 0.4f;
    void Lose() {
        driver.Key(KeyCode::L);
        ASSERT_TRUE(WaitFor([] { return Shown("MenuPreGameOver"); }, 2));
        Wait(kOpening);
    }
    void GiveUp() {
        Lose();
        Press("MenuPreGameOver/GiveUp");
        ASSERT_TRUE(Shown("MenuGameOver"));
        Wait(kOpening);
    }
    void Win() {
        driver.Key(KeyCode::W);
        ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 12));
        Wait(kOpening);
    }
    // Presses the button and lets the scene load that it asks for; whether a new game scene
    // took over, and on which level.
    struct Left {
        bool reloaded;
        int level;
    };
    Left PressAndLoad(const std::string& button) {
        engine::Ref<mainscript> before = mainscript::Instance;
        Press(button);
        Frame(2);
        return {!before && mainscript::Instance,
                mainscript::Instance ? mainscript::Instance->currentLevel : 0};
    }
};

TEST_F(EndWindowsTest, BuyingMovesPaysGemsAndPlayGoesOn) {
    StartSmall({});
    InitScript::SetGems(50);
    Lose();
    Press("MenuPreGameOver/Offers/BuyMoves");
    EXPECT_FALSE(Shown("MenuPreGameOver"));
    EXPECT_EQ(InitScript::Gems(), 38);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), 5);
    EXPECT_EQ(State(), GameState::WaitAfterClose);
    Wait(0.6f);
    EXPECT_EQ(State(), GameState::Playing);
    // The launcher makes balls from the new moves; the level is not lost meanwhile.
    EXPECT_NE(WaitReady(), nullptr);
    Wait(2);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(EndWindowsTest, WithoutGemsTheContinueWindowStaysAndNothingIsSpent) {
    StartSmall({});
    InitScript::SetGems(5);
    Lose();
    Press("MenuPreGameOver/Offers/BuyMoves");
    // The gems window opens in front of the continue window, which waits behind it.
    EXPECT_TRUE(Shown("GemsShop"));
    EXPECT_EQ(InterfaceProbe::OpenWindows(), (std::vector<std::string>{"MenuPreGameOver", "GemsShop"}));
    EXPECT_TRUE(Shown("MenuPreGameOver"));
    EXPECT_EQ(InitScript::Gems(), 5);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), 0);
}

TEST_F(EndWindowsTest, GivingUpShowsTheGameOverWindowWithTheScore) {
    for (const char* button : {"MenuPreGameOver/GiveUp", "MenuPreGameOver/Close"}) {
        SCOPED_TRACE(button);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        mainscript::score = 140;
        Lose();
        Press(button);
        EXPECT_FALSE(Shown("MenuPreGameOver"));
        ASSERT_TRUE(Shown("MenuGameOver"));
        EXPECT_EQ(Ui("MenuGameOver/Image/Score")->GetComponent<engine::Text>()->text, "140");
        EXPECT_EQ(State(), GameState::GameOver);
    }
}

TEST_F(EndWindowsTest, RetryingSpendsALifeAndPlaysTheLevelAgain) {
    StartLevel(3);
    GiveUp();
    engine::Ref<GameObject> slot = MeshRegister::instance->squares.front();
    Left left = PressAndLoad("MenuGameOver/Image/RetryButton");
    EXPECT_TRUE(left.reloaded);
    EXPECT_EQ(left.level, 3);
    EXPECT_EQ(InitScript::Lifes(), 4);
    // The slots were given back before the scene went: the same ones make the new board.
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->activeInHierarchy());
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(EndWindowsTest, WithoutLivesRetryDoesNothing) {
    StartLevel(3);
    GiveUp();
    InitScript::SetLifes(0);
    Left left = PressAndLoad("MenuGameOver/Image/RetryButton");
    EXPECT_FALSE(left.reloaded);
    EXPECT_EQ(InitScript::Lifes(), 0);
    EXPECT_TRUE(Shown("MenuGameOver"));
}

TEST_F(EndWindowsTest, LeavingAfterALossGoesToTheMapWithoutSpendingALife) {
    StartLevel(3);
    GiveUp();
    Left left = PressAndLoad("MenuGameOver/Image/MapButton");
    EXPECT_FALSE(left.reloaded);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "map");
    // Back on the map the play window offers the marker's level: the furthest open one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenLevel"), engine::LevelMap::instance->lastOpenLevel());
    EXPECT_TRUE(Shown("MenuPlay"));
    EXPECT_EQ(InitScript::Lifes(), 5);
}

TEST_F(EndWindowsTest, LeavingAfterAWinGoesToTheMapWithTheStarsSaved) {
    for (const char* button : {"MenuComplete/Image/NextButton", "MenuComplete/Image/MapButton"}) {
        SCOPED_TRACE(button);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        engine::PlayerPrefs::DeleteKey("Level3Stars");
        // The daily reward's window has been seen: its first opening would keep the play window shut.
        engine::PlayerPrefs::SetInt("FirstLoginApp", 1);
        StartLevel(3);
        mainscript::score = LevelData::star1;
        Win();
        Left left = PressAndLoad(button);
        EXPECT_FALSE(left.reloaded);
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "map");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Level3Stars"), 1);
        // The win opened level 4, and the map offers it.
        EXPECT_EQ(engine::LevelMap::instance->lastOpenLevel(), 4);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("OpenLevel"), 4);
        EXPECT_TRUE(Shown("MenuPlay"));
    }
}

}  // namespace
