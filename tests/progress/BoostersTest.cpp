// Boosters in the game scene as the player meets them: the launcher bar's buttons spend from
// stock or open the booster shop, the booster panel sells one or three, a booster ball picked
// again before its shot is given back, and the end-of-level bonus of every seventh level.
#include "ads/AdsEvents.h"
#include "app/SceneDriver.h"
#include "ball/ball.h"
#include "level/Prefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/AnimationManager.h"
#include "progress/InitScript.h"
#include "progress/LevelBonusManager.h"
#include "shooter/LaunchBox.h"
#include "support/MapSceneTest.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Indexed by the value of BoostType, so the order here must match that enum. The same names are
// the preference keys and the names of the bar's buttons.
constexpr const char* kKeys[] = {"FiveBallsBoost", "ColorBallBoost", "BombBallBoost", "ThunderHBallBoost",
                                 "ThunderVBallBoost"};

class BoostersTest : public gametest::MapSceneTest {
protected:
    // Time given to a window to finish opening before a button in it is pressed.
    static constexpr float kOpening = 0.4f;
    void SetUp() override {
        MapSceneTest::SetUp();
        // These statics outlive a scene, so a value left by an earlier test could change which
        // bonus or reward the next one sees.
        LevelBonusManager::currentLevel = 0;
        LevelBonusManager::RewardedVideoReady = nullptr;
        AnimationManager::reload = false;
        AdsEvents::currentReward = RewardedAdsType::None;
    }
    void TearDown() override {
        LevelBonusManager::RewardedVideoReady = nullptr;
        MapSceneTest::TearDown();
    }
    // Starts a small level with this stock of each kind and these gems.
    void StartWith(std::array<int, 5> stock, int gems) {
        // The stock is written before the level starts and follows the order of kKeys. {0, 1, 0,
        // 0, 0} means one rainbow ball and nothing else.
        for (size_t i = 0; i < 5; ++i) PlayerPrefs::SetInt(kKeys[i], stock[i]);
        PlayerPrefs::SetInt("Lauched", 1);
        PlayerPrefs::SetInt("Gems", gems);
        Level l;
        // Deep enough that no booster ball ends the level.
        l.target = 11;
        l.rows =
            "1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1 3\n1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1 3\n"
            "1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1 3\n";
        StartSmall(l);
        // The bar works only during play and puts its booster on the launch ball, so both must be
        // ready before a test presses anything.
        ASSERT_TRUE(WaitFor([] { return SceneDriver::LaunchReady() && State() == GameState::Playing; }, 5));
    }
    static int Stored(BoostType k) { return PlayerPrefs::GetInt(kKeys[static_cast<int>(k)]); }
    // Null while the launcher is empty or holds something without a ball component.
    static ball* LaunchBall() {
        GameObject* o = LaunchBox::Held(LaunchBox::kCatapult);
        return o ? o->GetComponent<ball>() : nullptr;
    }
    static bool LaunchShows(BoostType k) {
        ball* b = LaunchBall();
        // The ball's own list of boosters lacks the extra moves, so it starts one lower:
        // ColorBallBoost has index 1 there and 0 here. FiveBallsBoost would give -1 and must not
        // be passed.
        return b && b->ShowsBoost(static_cast<ball::Booster>(static_cast<int>(k) - 1));
    }
    void PressBar(BoostType k) { Press(std::string("BoostBar/") + kKeys[static_cast<int>(k)]); }
    // A shot straight up, until the next ball waits in the launcher (the shot leaves 0.13 s
    // after the release).
    void ShootUp() {
        float moves = LevelData::LimitAmountDisplay();
        ASSERT_TRUE(driver.Shoot(0));
        // The drop in moves proves that the shot has left. Checking readiness right after the
        // release could still see the old ball.
        ASSERT_TRUE(WaitFor([&] { return LevelData::LimitAmountDisplay() < moves; }, 2));
        ASSERT_TRUE(WaitFor([] { return SceneDriver::LaunchReady() && State() == GameState::Playing; }, 8));
    }
    void Win() {
        driver.Key(engine::KeyCode::W);
        ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 12));
        Wait(kOpening);
    }
};

TEST_F(BoostersTest, EachBarButtonSpendsOneFromStockOnTheLaunchBallAndItsBadgeTurnsToAPlus) {
    StartWith({1, 1, 1, 1, 1}, 0);
    // Only the four kinds that sit on a ball are run here. Extra moves change no ball and are
    // checked after the loop.
    for (BoostType k : {BoostType::ColorBallBoost, BoostType::BombBallBoost, BoostType::ThunderHBallBoost,
                        BoostType::ThunderVBallBoost}) {
        SCOPED_TRACE(kKeys[static_cast<int>(k)]);
        PressBar(k);
        ASSERT_NE(LaunchBall(), nullptr);
        EXPECT_TRUE(LaunchShows(k));
        EXPECT_EQ(LaunchBall()->gameObject().tag, "Ball") << "a booster ball has no colour";
        EXPECT_EQ(InitScript::Instance->ActiveBoost, k);
        EXPECT_EQ(Stored(k), 0);
        std::string bar = std::string("BoostBar/") + kKeys[static_cast<int>(k)];
        EXPECT_TRUE(Shown(bar + "/Plus"));
        EXPECT_FALSE(Ui(bar + "/Badge")->GetComponent<engine::Image>()->enabled());
        // Brings up a fresh ball, so the next booster does not replace one that is still unshot.
        ShootUp();
    }
    float moves = LevelData::LimitAmountDisplay();
    PressBar(BoostType::FiveBallsBoost);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), moves + 5);
    EXPECT_EQ(Stored(BoostType::FiveBallsBoost), 0);
    // With no stock left the same press opens the shop, and play holds while it is open.
    PressBar(BoostType::ColorBallBoost);
    EXPECT_TRUE(Shown("BoostShop"));
    Frame(3);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_EQ(Ui("BoostShop/Image/Ribbon/Title")->GetComponent<engine::Text>()->text, "RAINBOW BUBBLE");
}

TEST_F(BoostersTest, TheBarDoesNothingOutsidePlay) {
    // One kind is in stock and the other is not but could be paid for. Both ways a press can go,
    // spending and opening the sales panel, are therefore tried.
    StartWith({0, 1, 0, 0, 0}, 50);
    SetState(GameState::WaitForPopup);
    PressBar(BoostType::ColorBallBoost);
    PressBar(BoostType::ThunderHBallBoost);
    EXPECT_EQ(Stored(BoostType::ColorBallBoost), 1);
    EXPECT_FALSE(LaunchShows(BoostType::ColorBallBoost));
    EXPECT_FALSE(Shown("BoosterPanel/Booster_Panel"));
}

TEST_F(BoostersTest, BuyingPaysGemsOrOpensTheGemsShopAndChangesNothingElse) {
    struct Case {
        const char* what;
        BoostType kind;
        int gems;
        // The bomb opens the shop and the two thunder kinds open the panel, so the path also shows
        // which window a kind leads to.
        const char* buy;  // the button pressed in the window the bar opened
        int gemsAfter, stockAfter;
        bool used, gemsShop;
    };
    // The prices follow from the gems: 50 to 40 is 10 for a bomb, 50 to 38 is 12 for one, 30 to 0
    // is 30 for three, and 6 to 0 is 6 for use now. Having exactly the price is enough, and one
    // gem less opens the gems shop.
    const Case cases[] = {
        {"shop: bought and used", BoostType::BombBallBoost, 50, "BoostShop/Image/Buy", 40, 0, true, false},
        {"shop: too few gems", BoostType::BombBallBoost, 9, "BoostShop/Image/Buy", 9, 0, false, true},
        {"panel: one", BoostType::ThunderHBallBoost, 50, "BoosterPanel/Booster_Panel/Image/Buy1", 38, 1,
         false, false},
        {"panel: three", BoostType::ThunderVBallBoost, 30, "BoosterPanel/Booster_Panel/Image/Buy3", 0, 3,
         false, false},
        {"panel: three too dear", BoostType::ThunderVBallBoost, 29, "BoosterPanel/Booster_Panel/Image/Buy3",
         29, 0, false, true},
        {"panel: use now", BoostType::ThunderHBallBoost, 6, "BoosterPanel/Booster_Panel/Image/BuyNow", 0, 0,
         true, false},
    };
    // used and stockAfter go together: a booster bought and used at once leaves no stock, while
    // those bought in the panel are stored and the ball stays plain.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith({0, 0, 0, 0, 0}, c.gems);
        PressBar(c.kind);
        Wait(kOpening);
        Press(c.buy);
        Frame();
        EXPECT_EQ(InitScript::Gems(), c.gemsAfter);
        EXPECT_EQ(Stored(c.kind), c.stockAfter);
        // The value held by the running game has to agree with the stored one.
        EXPECT_EQ(InitScript::Instance->Stock(c.kind), c.stockAfter);
        EXPECT_EQ(LaunchShows(c.kind), c.used);
        EXPECT_EQ(Shown("GemsShop"), c.gemsShop);
    }
}

TEST_F(BoostersTest, ABoosterBallReplacedBeforeItsShotComesBackAndOnlyThen) {
    struct Case {
        const char* what;
        std::vector<BoostType> presses;  // "shoot" between presses is None
        std::array<int, 5> stockAfter;
        BoostType onBall;
    };
    using B = BoostType;
    // In the first case the rainbow goes from 1 to 0 and returns to 1 when the bomb replaces it,
    // while the bomb stays at 0. Extra moves replace no ball, so they are never given back and
    // never give back the bomb.
    const Case cases[] = {
        {"rainbow, then bomb", {B::ColorBallBoost, B::BombBallBoost}, {1, 1, 0, 1, 1}, B::BombBallBoost},
        {"bomb, then more moves", {B::BombBallBoost, B::FiveBallsBoost}, {0, 1, 0, 1, 1}, B::BombBallBoost},
        {"more moves, then bomb", {B::FiveBallsBoost, B::BombBallBoost}, {0, 1, 0, 1, 1}, B::BombBallBoost},
        // The rainbow was shot: picking more moves and then a bomb gives nothing back.
        {"rainbow shot, more moves, bomb",
         {B::ColorBallBoost, B::None, B::FiveBallsBoost, B::BombBallBoost},
         {0, 0, 0, 1, 1},
         B::BombBallBoost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith({1, 1, 1, 1, 1}, 0);
        for (BoostType k : c.presses) {
            if (k == B::None)
                ShootUp();
            else
                PressBar(k);
        }
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(Stored(static_cast<BoostType>(i)), c.stockAfter[i]) << kKeys[i];
        EXPECT_TRUE(LaunchShows(c.onBall));
        // The controller keeps the kind that is on the ball, even when extra moves were picked
        // after it.
        EXPECT_EQ(Controller().boostType, c.onBall);
    }
}

TEST_F(BoostersTest, TheBonusOfASeventhLevelComesOnceWithItsDrawnBooster) {
    StartLevel(7);
    LevelBonusManager& bonus = *LevelBonusManager::instance;
    // reward counts from 0 over the kinds that sit on a ball, so 0 is ColorBallBoost. Adding 1
    // skips the extra moves.
    BoostType kind = static_cast<BoostType>(bonus.reward + 1);
    // The kind is drawn, so the stock is read first and compared as a difference. Both values are
    // copies and stay usable after the scene changes.
    int before = Stored(kind);
    Win();
    Press("MenuComplete/Image/NextButton");
    ASSERT_TRUE(Shown("LevelBonus/BonusScene"));
    EXPECT_FALSE(Shown("MenuComplete"));
    EXPECT_FALSE(Shown("LevelBonus/BonusScene/Image/CollectX2")) << "no video is ready";
    EXPECT_EQ(Ui("LevelBonus/BonusScene/Image/Picture")->GetComponent<engine::Image>()->sprite,
              bonus.Sprites[static_cast<size_t>(bonus.reward)]);
    Wait(kOpening);
    Press("LevelBonus/BonusScene/Image/Collect");
    EXPECT_EQ(Stored(kind), before + 1);
    // This key records that the bonus was received, and it is what keeps the second win below from
    // paying again.
    EXPECT_EQ(PlayerPrefs::GetInt("Bonus_7"), 1);
    ASSERT_TRUE(WaitForScene("map"));

    // Won again: the level-complete window leads straight on.
    StartLevel(7);
    Win();
    Press("MenuComplete/Image/NextButton");
    EXPECT_FALSE(Shown("LevelBonus/BonusScene"));
    EXPECT_EQ(Stored(kind), before + 1);
    // A level that is no multiple of seven has no bonus.
    StartLevel(8);
    Win();
    Press("MenuComplete/Image/MapButton");
    EXPECT_FALSE(Shown("LevelBonus/BonusScene"));
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Bonus_8", -1), -1);
}

TEST_F(BoostersTest, AWatchedVideoDoublesTheBonus) {
    LevelBonusManager::RewardedVideoReady = [] { return true; };
    StartLevel(14);
    LevelBonusManager& bonus = *LevelBonusManager::instance;
    BoostType kind = static_cast<BoostType>(bonus.reward + 1);
    Win();
    Press("MenuComplete/Image/NextButton");
    Wait(kOpening);
    // The press only asks for the video. It notes which reward is due and holds play, and nothing
    // is granted until the video ends.
    Press("LevelBonus/BonusScene/Image/CollectX2");
    EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::GetBonus);
    EXPECT_EQ(State(), GameState::BonusStageSpecial);
    // The advert's end grants it.
    bonus.OnVideoWatched();
    // One booster doubled. The stock is not read beforehand, so this relies on it starting at 0.
    EXPECT_EQ(Stored(kind), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Bonus_14"), 1);
}

TEST_F(BoostersTest, TheMapMarksBonusStagesUntilTheirBonusIsReceived) {
    // Written before the map is loaded, so that stage 14 counts as received when the marks are
    // set.
    PlayerPrefs::SetInt("Bonus_14", 1);
    StartMap();
    Frame(2);
    auto mark = [](int level) {
        GameObject* map = GameObject::Find("LevelMap");
        // Searches the map's whole tree with a stack of its own, because the level objects may sit
        // at any depth below it.
        std::vector<engine::Transform*> todo{&map->transform()};
        while (!todo.empty()) {
            engine::Transform* t = todo.back();
            todo.pop_back();
            if (t->gameObject().name == "Level_" + std::to_string(level))
                return &t->Find("BonusStage")->gameObject();
            for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
        }
        // The cast gives both returns the same type, which the lambda needs to deduce its result.
        return static_cast<GameObject*>(nullptr);
    };
    ASSERT_NE(mark(7), nullptr);
    EXPECT_TRUE(mark(7)->activeSelf());
    EXPECT_FALSE(mark(14)->activeSelf());
    EXPECT_TRUE(mark(21)->activeSelf());
    EXPECT_FALSE(mark(8)->activeSelf());
    // An ordinary level still has the object, but it is inactive and has no sprite to draw.
    EXPECT_EQ(mark(8)->GetComponent<engine::SpriteRenderer>(), nullptr);
}

}  // namespace
