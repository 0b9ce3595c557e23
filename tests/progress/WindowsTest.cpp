/*
 * Presses the windows of the game scene and of the map scene as a player would, and checks what
 * each press changes: the play state, lives, gems, stored settings, requested ad rewards and which
 * windows are showing. The game tests start a level, open a window by its button or by switching
 * it on, wait out its opening and only then press inside it. The map tests fill the store first
 * and load the map afterwards. Tests that run through a table of cases on the game scene build the
 * level anew for each row, resetting the mesh pool beforehand if there is one. A few handlers are
 * called by name with SendMessage.
 */
#include "ads/AdsEvents.h"
#include "app/InterfaceProbe.h"
#include "level/MeshRegister.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/PreTutorial.h"
#include "progress/AnimationManager.h"
#include "progress/InitScript.h"
#include "progress/LevelEditorBase.h"
#include "progress/RateUs.h"
#include "progress/StarWindowPlayShow.h"
#include "support/PlaySceneTest.h"

using engine::GameObject;

namespace {

// The windows of the game scene, pressed through the pointer where they are drawn.
class GameWindowsTest : public gametest::PlaySceneTest {
protected:
    // Seconds to let a window finish opening before anything in it is pressed.
    static constexpr float kOpening = 0.4f;
    // Switches the window on directly, without the button that normally leads to it. The requested
    // reward is cleared first, so a reward seen later was asked for after this call.
    void Open(const std::string& window) {
        AdsEvents::currentReward = RewardedAdsType::None;
        GameObject* w = Ui(window);
        ASSERT_NE(w, nullptr) << window;
        w->SetActive(true);
        Wait(kOpening);
    }
    void Pause() {
        Press("PauseButton");
        ASSERT_TRUE(Shown("MenuPause"));
        Wait(kOpening);
    }
    // A missing object or one without a text gives an empty string, so a wrong path ends in a
    // failed comparison instead of a crash.
    static std::string Text(const std::string& path) {
        GameObject* o = Ui(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "";
    }
};

TEST_F(GameWindowsTest, PauseHoldsPlayAndAPressOnItNeverReachesTheBoard) {
    StartSmall({});
    ASSERT_NE(WaitReady(), nullptr);
    Pause();
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_EQ(InterfaceProbe::OpenWindows(), std::vector<std::string>{"MenuPause"});
    // A press and a drag over the dimmed board, where an aim would start, shoots nothing.
    float moves = LevelData::LimitAmountDisplay();
    // The first call presses and the second drags; without the pause, the release that follows
    // would be a shot. The second of waiting gives a stray ball time to leave and be counted.
    driver.Aim({0, 0});
    driver.Aim({1, 1});
    driver.Release();
    Wait(1);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), moves);
    EXPECT_NE(Launch(), nullptr);
    // The buttons a press reaches are the window's own: the pause button is behind it.
    for (const std::string& b : InterfaceProbe::ReachableButtons())
        EXPECT_EQ(b.rfind("Canvas/MenuPause/", 0), 0u) << b;

    Press("MenuPause/Image/Resume");
    EXPECT_FALSE(Shown("MenuPause"));
    Wait(0.6f);
    EXPECT_EQ(State(), GameState::Playing);
    ASSERT_NE(WaitReady(), nullptr);
    // The same counter must drop by exactly one now, which proves that it stood still earlier
    // because of the pause and not because it never moves.
    EXPECT_TRUE(driver.Shoot(0));
    Wait(0.3f);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), moves - 1);
}

TEST_F(GameWindowsTest, AQuickTapOnThePauseButtonPausesAndShootsNothing) {
    StartSmall({});
    ASSERT_NE(WaitReady(), nullptr);
    float moves = LevelData::LimitAmountDisplay();
    // A mouse click reaches the game as a press and a release in the same frame.
    engine::Rect r = Ui("PauseButton")->GetComponent<engine::RectTransform>()->GetScreenRect();
    // Both events are queued before the single Frame call, so the press and the release are
    // handled together. The point is the centre of the button's screen rectangle.
    engine::Input::QueuePointerDown(r.x + r.width / 2, r.y + r.height / 2);
    engine::Input::QueuePointerUp(r.x + r.width / 2, r.y + r.height / 2);
    Frame();
    Wait(1);
    EXPECT_TRUE(Shown("MenuPause"));
    EXPECT_EQ(LevelData::LimitAmountDisplay(), moves);
    EXPECT_NE(Launch(), nullptr);
}

TEST_F(GameWindowsTest, QuittingFromThePauseWindowGivesTheStakedLifeBack) {
    struct Case {
        int lives, after;
    };
    // The returned life stops at the cap: 4 becomes 5 and 0 becomes 1, but 5 stays 5.
    for (Case c : {Case{4, 5}, Case{0, 1}, Case{5, 5}}) {
        SCOPED_TRACE(c.lives);
        // The pool may be left from the row before, or not exist yet on the first one, hence the
        // null check. It is reset before another level is built.
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevel(2);
        // Set after the level has started, so the row's number is what the quit finds.
        InitScript::SetLifes(c.lives);
        Pause();
        // This reference turns false when the scene that owns the script is destroyed, which is
        // how leaving the game is seen below.
        engine::Ref<mainscript> before = mainscript::Instance;
        Press("MenuPause/Image/Quit");
        Frame(2);
        EXPECT_EQ(InitScript::Lifes(), c.after);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Lifes"), c.after);
        // The game scene was left (the map is not yet where play returns to).
        EXPECT_FALSE(before);
    }
}

TEST_F(GameWindowsTest, AGemsPackWithoutAPaymentServiceGrantsNothingAndSaysSo) {
    struct Case {
        const char* service;
        const char* says;
    };
    for (Case c : {Case{"", "not available on this device"}, Case{"shop", "\"shop\" is not available"}}) {
        SCOPED_TRACE(c.service);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        LevelEditorBase::Get()->paymentService = c.service;
        InitScript::SetGems(7);
        Open("GemsShop");
        // Capturing starts just before the press, so the pack's name in the log comes from this
        // purchase and not from building the level.
        engine::LogCapture log;
        Press("GemsShop/Image/Pack2/Buy");
        EXPECT_EQ(InitScript::Gems(), 7);
        EXPECT_TRUE(Shown("GemsShop/Image/Notice"));
        // Only a part of the notice is compared. In the second row that part quotes the service
        // name set above, and the whole notice is printed if the search fails.
        EXPECT_NE(Text("GemsShop/Image/Notice").find(c.says), std::string::npos)
            << Text("GemsShop/Image/Notice");
        EXPECT_TRUE(log.Contains("Pack2"));
    }
}

TEST_F(GameWindowsTest, ALifeCostsTheGemsOnItsButtonOrOpensTheGemsShop) {
    struct Case {
        int gems, lives;
        int gemsAfter, livesAfter;
        bool shopOpen, gemsShop;
    };
    // A bought life may go above the cap of five.
    for (Case c :
         {Case{25, 4, 15, 5, false, false}, Case{10, 5, 0, 6, false, false}, Case{9, 2, 9, 2, true, true}}) {
        SCOPED_TRACE(c.gems);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        InitScript::SetGems(c.gems);
        InitScript::SetLifes(c.lives);
        Open("LiveShop");
        // The rows below are worked out for a price of 10, so another price on the button stops
        // the test here.
        ASSERT_EQ(Text("LiveShop/Image/BuyLife/Price"), "10");
        // With 25 gems the purchase leaves 15, and exactly 10 is still enough and leaves 0. With
        // 9, one short, neither gems nor lives change and the gems shop opens while the lives shop
        // stays up.
        Press("LiveShop/Image/BuyLife");
        EXPECT_EQ(InitScript::Gems(), c.gemsAfter);
        EXPECT_EQ(InitScript::Lifes(), c.livesAfter);
        EXPECT_EQ(Shown("LiveShop"), c.shopOpen);
        EXPECT_EQ(Shown("GemsShop"), c.gemsShop);
    }
}

TEST_F(GameWindowsTest, VideoOffersAskForTheirRewardAndCloseExceptTheContinueWindow) {
    struct Case {
        const char* window;
        const char* button;
        RewardedAdsType reward;
        bool staysOpen;
    };
    for (Case c : {Case{"GemsShop", "GemsShop/Image/Video/Watch", RewardedAdsType::GetGems, false},
                   Case{"LiveShop", "LiveShop/Image/Video/Watch", RewardedAdsType::GetLifes, false}}) {
        SCOPED_TRACE(c.window);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        InitScript::SetLifes(3);
        Open(c.window);
        Press(c.button);
        // Open cleared this value, so a match means that this very button asked for the reward.
        EXPECT_EQ(AdsEvents::currentReward, c.reward);
        EXPECT_EQ(Shown(c.window), c.staysOpen);
    }
    // The continue window has no video button of its own yet: its handler, by name.
    if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
    StartSmall({});
    Open("MenuPreGameOver");
    // The handler must ask for its reward without hiding the window, unlike the two shops above.
    Ui("MenuPreGameOver")->SendMessage("ShowAds");
    EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::GetGoOn);
    EXPECT_TRUE(Shown("MenuPreGameOver"));
}

TEST_F(GameWindowsTest, TheSoundSwitchesFlipTheirMarkAndStoreTheVolume) {
    StartSmall({});
    // The two switches start at opposite values, so a window that mixed them up would fail at
    // once. They are written before the pause because the marks are checked as soon as the window
    // is open.
    engine::PlayerPrefs::SetFloat("Sound", 1);
    engine::PlayerPrefs::SetFloat("Music", 0);
    Pause();
    // The marks show the stored switches when the window opens.
    EXPECT_FALSE(Shown("MenuPause/Image/Switches/SoundOff/Off"));
    EXPECT_TRUE(Shown("MenuPause/Image/Switches/MusicOff/Off"));
    // A press turns the stored volume between 1 and 0, and the Off mark is shown while it is 0.
    Press("MenuPause/Image/Switches/SoundOff");
    EXPECT_TRUE(Shown("MenuPause/Image/Switches/SoundOff/Off"));
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Sound"), 0);
    Press("MenuPause/Image/Switches/MusicOff");
    EXPECT_FALSE(Shown("MenuPause/Image/Switches/MusicOff/Off"));
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Music"), 1);
    // Twice is back where it started, and the store holds it across a restart of the window.
    Press("MenuPause/Image/Switches/SoundOff");
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Sound"), 1);
    // Closing and opening the window again checks that the marks follow the store and not just the
    // last press. Both volumes are 1 by now, so neither mark may show.
    Press("MenuPause/Image/Resume");
    Wait(1);
    Pause();
    EXPECT_FALSE(Shown("MenuPause/Image/Switches/SoundOff/Off"));
    EXPECT_FALSE(Shown("MenuPause/Image/Switches/MusicOff/Off"));
}

TEST_F(GameWindowsTest, ClosingWindowsTouchesThePlayStateOnlyWhenPaused) {
    StartSmall({});
    Open("GemsShop");
    // A shop that was not reached through the pause leaves play running, and closing it must not
    // alter that either.
    EXPECT_EQ(State(), GameState::Playing);
    Press("GemsShop/Close");
    EXPECT_FALSE(Shown("GemsShop"));
    EXPECT_EQ(State(), GameState::Playing);
    // Without sound the continue window hides without opening the game-over window.
    Open("MenuPreGameOver");
    Ui("MenuPreGameOver")->SendMessage("CloseMenuQuiet");
    EXPECT_FALSE(Shown("MenuPreGameOver"));
    EXPECT_FALSE(Shown("MenuGameOver"));
}

TEST_F(GameWindowsTest, TheLivesShopOpensOnlyBelowTheCapAndInfoOnlyOnTheMap) {
    StartSmall({});
    // The pause window is used only as an object that carries the handlers; it is never opened
    // here.
    GameObject* any = Ui("MenuPause");
    // Five lives is the cap, so the request is refused; at four, one below it, the shop opens.
    InitScript::SetLifes(5);
    any->SendMessage("BuyLifeShop");
    EXPECT_FALSE(Shown("LiveShop"));
    InitScript::SetLifes(4);
    any->SendMessage("BuyLifeShop");
    EXPECT_TRUE(Shown("LiveShop"));
    // The game scene has no information window; asking for it changes nothing.
    engine::LogCapture log;
    // A handler that missed its window and complained about it by name would leave the word in the
    // captured log.
    any->SendMessage("Info");
    EXPECT_FALSE(log.Contains("Info"));
}

TEST_F(GameWindowsTest, TheModeWindowsShowTheLevelsModeAndHandPlayBack) {
    struct Case {
        int mode;
        const char* picture;
        const char* panel;
        const char* target;
    };
    // A wheel level shares the pandas' panel: its own is never shown.
    for (Case c :
         {Case{0, "mode_vertical", "Vertical", "Target_top"},
          Case{1, "mode_rounded", "Animals", "Target_panda"},
          Case{2, "mode_animals", "Animals", "Target_panda"}, Case{3, "mode_key", "Key", "Target_key"}}) {
        SCOPED_TRACE(c.mode);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        // The windows read the mode of the level in play.
        LevelData::mode = static_cast<ModeGame>(c.mode);
        // The state is moved off Playing before each window so that the hand-back can be seen. The
        // mode panel returns it on opening, before Go is pressed, while the PreTutorial window
        // keeps Tutorial until Stop is pressed.
        SetState(GameState::Tutorial);
        Open("ModePanel");
        EXPECT_TRUE(Shown(std::string("ModePanel/Image/") + c.panel));
        EXPECT_FALSE(Shown("ModePanel/Image/Rounded"));
        EXPECT_TRUE(Shown(std::string("ModePanel/Image/") + c.target));
        EXPECT_EQ(State(), GameState::Playing);
        Press("ModePanel/Image/Go");

        SetState(GameState::Tutorial);
        Open("PreTutorial");
        EXPECT_EQ(Ui("PreTutorial/Picture")->GetComponent<engine::Image>()->sprite, c.picture);
        // The caption says what this mode asks, and its shadow says the same.
        std::string caption = Ui("PreTutorial/Caption")->GetComponent<engine::Text>()->text;
        // The captions are indexed by the mode's number; at() throws if the list is too short
        // instead of reading past its end.
        EXPECT_EQ(caption,
                  Ui("PreTutorial")->GetComponent<PreTutorial>()->captions.at(static_cast<size_t>(c.mode)));
        EXPECT_EQ(Ui("PreTutorial/CaptionShadow")->GetComponent<engine::Text>()->text, caption);
        EXPECT_EQ(State(), GameState::Tutorial);
        Press("PreTutorial/Stop");
        EXPECT_FALSE(Shown("PreTutorial"));
        EXPECT_EQ(State(), GameState::Playing);
    }
}

// The map scene with its interface: the level map, the top bar and the windows.
class MapWindowsTest : public gametest::GameSceneTest {
protected:
    SceneDriver driver;
    // The rating counter and the shared part of the level map are static and outlive a scene, so
    // they are reset both here and in TearDown. The store is filled only after the base class has
    // set itself up.
    void SetUp() override {
        GameSceneTest::SetUp();
        RateUs::countRateUs = 0;
        engine::LevelMap::ResetShared();
        // A player some way in: levels 1 to 7 won, lives below the cap.
        const int stars[] = {3, 3, 2, 3, 1, 2, 3};
        // Level numbers start at 1 and the array at 0, so level 3 takes stars[2], which is 2,
        // under the key Level3Stars.
        for (int n = 1; n <= 7; ++n)
            engine::PlayerPrefs::SetInt("Level" + std::to_string(n) + "Stars", stars[n - 1]);
        engine::PlayerPrefs::SetInt("Lauched", 1);
        engine::PlayerPrefs::SetInt("Lifes", 3);
    }
    void TearDown() override {
        engine::LevelMap::ResetShared();
        RateUs::countRateUs = 0;
        GameSceneTest::TearDown();
    }
    // Loads the scene at once, then runs two frames so its objects can start. A test may call it
    // again to get a fresh map after changing the counters.
    void LoadMap() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("map")) << engine::SceneManager::LastError();
        Frame(2);
    }
    static GameObject* Ui(const std::string& path) { return GameObject::Find("Canvas/" + path); }
    // Searches from the canvas's transform and answers false both for a hidden object and for one
    // that does not exist.
    static bool Shown(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    // The canvas and the path must exist: neither is checked before use.
    static int SiblingOf(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas->transform().Find(path)->GetSiblingIndex();
    }
    // The middle of an open level's button that the camera shows, away from the top bar.
    static engine::Vec2 OpenLevelOnScreen() {
        engine::LevelMap* map = engine::LevelMap::instance.Get();
        for (int n = 1; n <= map->levelCount(); ++n) {
            if (map->button(n)->locked) continue;
            engine::Vec3 w = map->LevelPosition(n);
            engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(w);
            // The limits are in screen units, but the point returned is in world units, because
            // that is what the driver's Tap is given.
            if (s.x > 100 && s.x < 980 && s.y > 300 && s.y < 1500) return {w.x, w.y};
        }
        // This failure does not stop the caller, which goes on with a default point.
        ADD_FAILURE() << "no open level on the screen";
        return {};
    }
    // The twenty frames run whether or not the click succeeded, so a window has had time to react
    // before the caller looks at it.
    bool Click(const std::string& path) {
        bool ok = driver.Click("Canvas/" + path);
        Frame(20);
        return ok;
    }
};

TEST_F(MapWindowsTest, TopBarButtonsOpenTheirWindowsInFrontAndAPressOnOneNeverReachesTheMap) {
    InitScript::SetLifes(3);
    LoadMap();
    engine::LevelMap* map = engine::LevelMap::instance.Get();
    ASSERT_NE(map, nullptr);
    // The play window the map opened by itself covers everything until it is closed.
    ASSERT_TRUE(Shown("MenuPlay"));
    ASSERT_TRUE(Click("MenuPlay/Close"));
    ASSERT_FALSE(Shown("MenuPlay"));
    int picked = 0;
    // Added after the window that opened by itself is closed, so the count covers only the taps
    // made below.
    engine::LevelMap::LevelSelected.Add([&](const engine::LevelReachedEventArgs&) { ++picked; });

    struct Case {
        const char* button;
        const char* window;
    };
    for (Case c : {Case{"TopBar/LivesPanel/Plus", "LiveShop"}, Case{"TopBar/GemsPanel/Plus", "GemsShop"},
                   Case{"TopBar/SettingsButton", "Settings"}, Case{"TopBar/InfoButton", "Info"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click(c.button));
        ASSERT_TRUE(Shown(c.window));
        EXPECT_EQ(InterfaceProbe::OpenWindows(), std::vector<std::string>{c.window});
        // A tap on level 1, behind the window, picks nothing.
        driver.Tap(OpenLevelOnScreen());
        Frame(5);
        // The count is never reset between rows, so a tap that slipped through behind one window
        // would also fail the rows after it.
        EXPECT_EQ(picked, 0);
        ASSERT_TRUE(Click(std::string(c.window) + "/Close"));
        EXPECT_FALSE(Shown(c.window));
    }
    // With every window closed the same tap picks the level.
    driver.Tap(OpenLevelOnScreen());
    Frame(5);
    // Exactly one pick in all: the tap point does hit a level, so the zeros above were the
    // windows' doing.
    EXPECT_EQ(picked, 1);
}

TEST_F(MapWindowsTest, TheMapPutsItsWindowsAtTheirDrawingPositions) {
    // Two lives are below the cap, without which the lives shop would not open and its place could
    // not be compared.
    InitScript::SetLifes(2);
    LoadMap();
    GameObject* bar = Ui("TopBar/InfoButton");
    bar->SendMessage("Info");
    bar->SendMessage("BuyLifeShop");
    bar->SendMessage("BuyGems");
    // Sibling positions count from zero, and the highest one is drawn in front.
    int last = GameObject::Find("Canvas")->transform().childCount() - 1;
    // The map's canvas has fewer children than the positions name: each goes to the front in
    // the order it opened, the gems window last of all.
    EXPECT_EQ(SiblingOf("GemsShop"), last);
    EXPECT_LT(SiblingOf("LiveShop"), SiblingOf("GemsShop"));
    EXPECT_LT(SiblingOf("Info"), SiblingOf("LiveShop"));
}

TEST_F(MapWindowsTest, ThePlayWindowsStarRowShowsThePickedLevelsStars) {
    LoadMap();
    auto* row = StarWindowPlayShow::Find();
    ASSERT_NE(row, nullptr);
    // The stored stars: 3, 3, 2, 3, 1, 2, 3, then none.
    struct Case {
        int level;
        bool s1, s2, s3;
    };
    for (Case c : {Case{1, true, true, true}, Case{3, true, true, false}, Case{5, true, false, false},
                   Case{8, false, false, false}}) {
        SCOPED_TRACE(c.level);
        // The rows go from three stars down to none, so a star left on by the row before would
        // show up as a failure.
        row->HideAllStar();
        // ShowStar counts levels from zero: level 3 is passed as 2.
        row->ShowStar(c.level - 1);
        EXPECT_EQ(row->star1->activeSelf(), c.s1);
        EXPECT_EQ(row->star2->activeSelf(), c.s2);
        EXPECT_EQ(row->star3->activeSelf(), c.s3);
    }
}

TEST_F(MapWindowsTest, TheRateRequestShowsAfterFivePlaysUntilThePlayerRates) {
    RateUs::countRateUs = 4;
    LoadMap();
    EXPECT_FALSE(Shown("RateUs/RateUsPanel"));

    // Four plays were not enough, five are. Showing the request sets the counter back to 0, so the
    // player has to play on before being asked again.
    RateUs::countRateUs = 5;
    LoadMap();
    ASSERT_TRUE(Shown("RateUs/RateUsPanel"));
    EXPECT_EQ(RateUs::countRateUs, 0);
    ASSERT_TRUE(Click("RateUs/RateUsPanel/Image/Later"));
    EXPECT_FALSE(Shown("RateUs/RateUsPanel"));
    // Putting it off stores no answer and opens no address, which is why the request returns at
    // the next high count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 0);
    EXPECT_EQ(engine::Application::lastUrl(), "");

    // Seven also works: the count has to reach five, not match it.
    RateUs::countRateUs = 7;
    LoadMap();
    ASSERT_TRUE(Shown("RateUs/RateUsPanel"));
    ASSERT_TRUE(Click("RateUs/RateUsPanel/Image/Rate"));
    EXPECT_FALSE(Shown("RateUs/RateUsPanel"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    EXPECT_EQ(engine::Application::lastUrl(), "market://details?id=org.hexpop.game");

    // The stored answer now outweighs the count, which is again past five.
    RateUs::countRateUs = 9;
    LoadMap();
    EXPECT_FALSE(Shown("RateUs/RateUsPanel"));
}

TEST_F(MapWindowsTest, QuitOutsideTheGameQuitsTheApp) {
    LoadMap();
    // In the game scene quitting led out of the level; on the map the same message asks the
    // application to end. Only the request is checked, so the test itself keeps running.
    Ui("TopBar/InfoButton")->SendMessage("Quit");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
