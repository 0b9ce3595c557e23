/*
 * Plays rewarded videos and interstitials through the game scene with a LocalAdService and checks
 * what the player gets. The fixture installs the service after the scene is set up and clears the
 * static reward and level count, which would otherwise carry over between tests. Tests bring up an
 * advert through a window, a direct request or a change of game state, then end it and read the
 * stocks, limits and windows.
 */
#include "ads/AdsEvents.h"

#include <memory>

#include "level/LevelData.h"
#include "platform/ads/LocalAdService.h"
#include "play/LevelCounter.h"
#include "progress/InitScript.h"
#include "progress/LevelEditorBase.h"
#include "support/PlaySceneTest.h"

using engine::LocalAdService;

namespace {

// The game scene with the desktop's house adverts as the advertising service.
class AdsTest : public gametest::PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        engine::AdService::Install(std::make_unique<LocalAdService>());
        AdsEvents::currentReward = RewardedAdsType::None;
        LevelCounter::levelsCounted = 0;
    }
    // The scene goes first, so the service is still installed while it is torn down.
    void TearDown() override {
        PlaySceneTest::TearDown();
        engine::AdService::Install(nullptr);
        AdsEvents::currentReward = RewardedAdsType::None;
    }
    // The result is dereferenced unchecked, so call this only while a LocalAdService is installed.
    static LocalAdService& Ads() { return *LocalAdService::Active(); }
    // The advert on screen ends as `how` says: "watch" lets the video run its course.
    void End(const std::string& how) {
        // The extra tenth of a second carries the clock past the video's full length, so it ends
        // by itself without a call to Finish.
        if (how == "watch")
            Wait(Ads().settings().videoSeconds + 0.1f);
        else if (how == "finish")
            EXPECT_TRUE(Ads().Finish());
        else if (how == "skip")
            EXPECT_TRUE(Ads().Skip());
        else
            EXPECT_TRUE(Ads().Fail());
        // One more frame runs before the caller looks at the outcome.
        Frame();
    }
    // Out of moves: the continue window opens.
    void Lose() {
        driver.Key(engine::KeyCode::L);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // to its own checks.
        ASSERT_TRUE(WaitFor([] { return Shown("MenuPreGameOver"); }, 3));
        Wait(0.4f);
    }
};

// Runs each case in a freshly started level: set known stocks, ask for the video the way that
// reward is offered, end it, then compare the stocks with the expected ones. A refused reward must
// leave them exactly as they were.
TEST_F(AdsTest, AWatchedVideoGrantsItsRewardAndOneSkippedOrDroppedGrantsNothing) {
    struct Case {
        const char* reward;
        const char* how;
        bool granted;
    };
    // Each of the five rewards appears with at least one ending that grants it and one that does
    // not.
    const Case cases[] = {{"gems", "watch", true},   {"gems", "finish", true},  {"gems", "skip", false},
                          {"gems", "fail", false},   {"lifes", "finish", true}, {"lifes", "skip", false},
                          {"goOn", "finish", true},  {"goOn", "fail", false},   {"second", "watch", true},
                          {"second", "skip", false}, {"bonus", "finish", true}, {"bonus", "fail", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reward) + " " + c.how);
        StartSmall({});
        ASSERT_NE(WaitReady(), nullptr);
        // No placement's interstitial in the way of the videos.
        LevelEditorBase::Get()->adsEvents.clear();
        // Fixed starting stocks make the later checks exact: a granted life video must give 3 +
        // kVideoLifes, a refused one must leave 3.
        InitScript::SetGems(0);
        InitScript::SetLifes(3);
        int bonus = 0;
        AdsEvents::onBonusVideoWatched.Add([&](int n) { bonus = n; });
        // A std::string makes the comparisons below compare text; on the const char* they would
        // compare pointers.
        const std::string r = c.reward;
        if (r == "gems" || r == "lifes") {
            const char* shop = r == "gems" ? "GemsShop" : "LiveShop";
            Ui(shop)->SetActive(true);
            Wait(0.4f);
            Press(std::string(shop) + "/Image/Video/Watch");
            EXPECT_FALSE(Shown(shop));
        } else if (r == "goOn") {
            Lose();
            Ui("MenuPreGameOver")->SendMessage("ShowAds");
        } else if (r == "second") {
            // Moves left over would not count: the second chance gives exactly three.
            Lose();
            Press("MenuPreGameOver/Offers/SecondChance");
        } else {
            // The bonus has no window in this test, so it is requested directly and reported
            // through the handler added above.
            AdsEvents::RequestReward(RewardedAdsType::GetBonus);
        }
        // Stops here if no video came up, since End would otherwise act on an advert that is not
        // there.
        ASSERT_EQ(Ads().showing(), LocalAdService::Showing::Video);
        EXPECT_NE(AdsEvents::currentReward, RewardedAdsType::None);
        End(c.how);
        EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::None);
        EXPECT_EQ(Ads().showing(), LocalAdService::Showing::None);
        if (r == "gems") {
            EXPECT_EQ(InitScript::Gems(), c.granted ? LevelEditorBase::Get()->rewardedGems : 0);
        }
        if (r == "lifes") {
            EXPECT_EQ(InitScript::Lifes(), c.granted ? 3 + AdsEvents::kVideoLifes : 3);
        }
        if (r == "goOn") {
            // Losing leaves the limit at 0, so 12 can only come from the reward; a refusal also
            // leaves the window open.
            EXPECT_EQ(LevelData::LimitAmount(), c.granted ? 12 : 0);
            EXPECT_EQ(Shown("MenuPreGameOver"), !c.granted);
        }
        if (r == "second") {
            EXPECT_EQ(LevelData::LimitAmount(), c.granted ? 3 : 0);
            // The displayed limit is checked apart from the real one, as the two are read through
            // separate calls.
            EXPECT_EQ(LevelData::LimitAmountDisplay(), c.granted ? 3 : 0);
            // One second chance a level.
            EXPECT_EQ(Holder().secondChance, !c.granted);
            if (c.granted) {
                EXPECT_FALSE(Shown("MenuPreGameOver"));
                EXPECT_TRUE(WaitFor([] { return State() == GameState::Playing; }, 2));
            }
        }
        if (r == "bonus") {
            EXPECT_EQ(bonus, c.granted ? 2 : 0);
        }
        // The handler holds a reference to this pass's bonus, so it is dropped before that
        // variable goes out of scope.
        AdsEvents::onBonusVideoWatched = {};
    }
}

// Takes one request through three service settings in turn: no video ready, failure to show, and a
// video without an end. Only the failure clears currentReward; in the other two it stays at
// GetGems.
TEST_F(AdsTest, WithNoVideoReadyTheRewardStaysPendingAndNothingShows) {
    StartSmall({});
    ASSERT_NE(WaitReady(), nullptr);
    InitScript::SetGems(0);
    Ads().settings().videoReady = false;
    EXPECT_FALSE(AdsEvents::GetRewardedVideoReady());
    AdsEvents::RequestReward(RewardedAdsType::GetGems);
    Wait(6);
    EXPECT_EQ(Ads().showing(), LocalAdService::Showing::None);
    EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::GetGems);
    EXPECT_EQ(InitScript::Gems(), 0);
    // A network that fails to show ends the request at once, unwatched.
    Ads().settings().videoReady = true;
    Ads().settings().failToShow = true;
    AdsEvents::RequestReward(RewardedAdsType::GetGems);
    // The request made while no video was ready had left GetGems pending, so None here shows that
    // the failure cleared it.
    EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::None);
    EXPECT_EQ(InitScript::Gems(), 0);
    // One that never ends a video leaves the reward pending while it shows.
    Ads().settings().failToShow = false;
    Ads().settings().neverFinish = true;
    AdsEvents::RequestReward(RewardedAdsType::GetGems);
    Wait(30);
    EXPECT_EQ(Ads().showing(), LocalAdService::Showing::Video);
    EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::GetGems);
}

TEST_F(AdsTest, APlacementRuleShowsItsAdvertInEveryNthGameSceneOnly) {
    StartSmall({});
    ASSERT_NE(WaitReady(), nullptr);
    LevelEditorBase* config = LevelEditorBase::Get();
    ASSERT_NE(config, nullptr);
    struct Case {
        int everyLevel, counted;
        bool shown;
    };
    // With a rule of 3, counts 3 and 6 show the advert and 1 and 2 do not. A count of 0 shows
    // nothing even with a rule of 1, and a rule of 0 shows nothing at a count of 3.
    const Case cases[] = {{3, 0, false}, {3, 1, false}, {3, 2, false}, {3, 3, true},
                          {3, 6, true},  {0, 3, false}, {1, 1, true},  {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.everyLevel) + " " + std::to_string(c.counted));
        // The middle value picks the kind of advert: 0 brings an interstitial here, and 2 brings a
        // video in the last check.
        config->adsEvents = {{GameState::Pause, 0, c.everyLevel}};
        LevelCounter::levelsCounted = c.counted;
        SetState(GameState::Pause);
        EXPECT_EQ(Ads().showing() == LocalAdService::Showing::Interstitial, c.shown);
        // The card's close button waits for its countdown.
        Ads().ClosePressed();
        EXPECT_EQ(Ads().IsShowing(), c.shown);
        // Past the countdown the same press closes the card; in cases without an advert both
        // presses have nothing to close.
        Wait(Ads().settings().interstitialCountdown + 0.1f);
        Ads().ClosePressed();
        EXPECT_FALSE(Ads().IsShowing());
        // Leaving Pause lets the next case enter it afresh.
        SetState(GameState::Playing);
    }
    // Rules of other states stay quiet; a video rule shows a video, and several matching rules all run.
    config->adsEvents = {{GameState::Win, 0, 1}, {GameState::Pause, 2, 1}, {GameState::Pause, 0, 1}};
    LevelCounter::levelsCounted = 5;
    // Both Pause rules match a count of 5 with a step of 1; the video's rule is listed first, and
    // the video is what must be on screen.
    SetState(GameState::Pause);
    EXPECT_EQ(Ads().showing(), LocalAdService::Showing::Video);
}

// A loss whose placement shows an interstitial: the continue window opens under it and still
// offers the second chance, as a video stays loaded while another advert shows.
TEST_F(AdsTest, ALossThatBringsAnInterstitialStillOffersTheSecondChance) {
    StartSmall({});
    ASSERT_NE(WaitReady(), nullptr);
    LevelEditorBase* config = LevelEditorBase::Get();
    ASSERT_NE(config, nullptr);
    config->adsEvents = {{GameState::GameOver, 0, 1}};
    LevelCounter::levelsCounted = 1;
    // The offer depends on this flag, which a granted second chance clears, so the test sets it
    // itself.
    Holder().secondChance = true;
    Lose();
    EXPECT_EQ(Ads().showing(), LocalAdService::Showing::Interstitial);
    engine::Transform& offers = *Ui("MenuPreGameOver")->transform().GetChild(3);
    // The child is fetched by position, so the name check catches a reordered window before the
    // offer inside it is judged.
    ASSERT_EQ(offers.gameObject().name, "Offers");
    EXPECT_TRUE(offers.GetChild(0)->gameObject().activeSelf());
}

}  // namespace
