/*
 * Plays the daily reward through the real map scene and checks gems, stored keys, countdown text
 * and windows. Progress fills the store before StartMap loads the scene; then OpenWindow and Press
 * act as the player, and Later moves the clock. Waiting alone leaves the clock where it is, so due
 * times can be compared as exact strings. The ad service and the pending ad reward are global and
 * outlive a scene, which is why the fixture and the loops clear them.
 */
#include "progress/DailyReward.h"

#include <memory>

#include "ads/AdsEvents.h"
#include "platform/ads/LocalAdService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "progress/DailyBurst.h"
#include "progress/InitScript.h"
#include "support/MapSceneTest.h"

using engine::PlayerPrefs;

namespace {

// The daily reward on the real map scene, the clock pinned and moved by hand.
class DailyRewardTest : public gametest::MapSceneTest {
protected:
    static constexpr const char* kButton = "DailyReward/DailyButton";
    static constexpr const char* kWindow = "DailyReward/Window";
    static constexpr const char* kCollect = "DailyReward/Window/Image/Collect";
    static constexpr const char* kDouble = "DailyReward/Window/Image/CollectDouble";
    // Days 1 to 9 of the schedule.
    static constexpr int kGems[9] = {5, 10, 15, 20, 25, 30, 40, 50, 100};

    // The base teardown runs while the ad service is still installed. The service and the pending
    // reward are then cleared, or the next test would start with them.
    void TearDown() override {
        MapSceneTest::TearDown();
        engine::AdService::Install(nullptr);
        AdsEvents::currentReward = RewardedAdsType::None;
    }
    // A player past level 3 with `stars` on it, who has seen the daily window once.
    static void Progress(int openLevel, int stars, bool seen = true) {
        // Marks the game as launched before, so the first-launch grant of 50 gems cannot disturb
        // the 0 set here.
        PlayerPrefs::SetInt("Lauched", 1);
        PlayerPrefs::SetInt("Lifes", 5);
        PlayerPrefs::SetInt("Gems", 0);
        PlayerPrefs::SetInt("OpenLevel", openLevel);
        for (int n = 1; n < 3; ++n) PlayerPrefs::SetInt("Level" + std::to_string(n) + "Stars", 1);
        PlayerPrefs::SetInt("Level3Stars", stars);
        // With `seen` false the key stays absent, and the next map start counts as the first
        // opening.
        if (seen) PlayerPrefs::SetInt("FirstLoginApp", 1);
    }
    // Valid only once StartMap has loaded the scene that holds the instance.
    static DailyReward& Daily() { return *DailyReward::instance; }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void OpenWindow() {
        Press(kButton);
        Wait(1);
        ASSERT_TRUE(Shown(kWindow));
    }
    static std::string UpdateText() { return Daily().txtUpdateTime->text; }
    // The clock jumps in one step, so frames must follow before the day and the text can catch up.
    void Later(double seconds) {
        engine::Clock::Advance(seconds);
        Frame(2);
    }
};

TEST_F(DailyRewardTest, LockedUntilLevelThreeHasAStar) {
    struct Case {
        int openLevel, stars;
        bool locked;
    };
    // Level 3's stars decide, not the furthest open level: level 5 open with 0 stars is still
    // locked, level 3 open with 1 star is not.
    for (Case c :
         {Case{2, 0, true}, Case{3, 0, true}, Case{5, 0, true}, Case{3, 1, false}, Case{6, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.openLevel) + " " + std::to_string(c.stars));
        Progress(c.openLevel, c.stars);
        PlayerPrefs::SetString("TimeNextDay", engine::Clock::Now().ToString());
        StartMap(PlayWindow::StaysShut);
        Frame(2);
        EXPECT_EQ(Daily().Locked(), c.locked);
        EXPECT_EQ(UpdateText() == DailyReward::kLocked, c.locked);
        // The map's button is always there; the window's buttons give nothing while locked.
        OpenWindow();
        Press(kCollect);
        EXPECT_EQ(InitScript::Gems(), c.locked ? 0 : kGems[0]);
        // Called directly, past the button, so the handler's own lock check is tested. When
        // unlocked it still asks for the bonus, although the free gems were collected just above.
        Daily().OnDailyDoubleRewardPressed();
        EXPECT_EQ(AdsEvents::currentReward,
                  c.locked ? RewardedAdsType::None : RewardedAdsType::GetDailyBonus);
        // TearDown runs once, after the last case, so each case must clear the pending reward and
        // the stored day itself.
        AdsEvents::currentReward = RewardedAdsType::None;
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(DailyRewardTest, TheFirstOpenStartOpensTheWindowOnceAndThePlayWindowAfterIt) {
    Progress(3, 1, false);
    StartMap();
    Wait(1);
    ASSERT_TRUE(Shown(kWindow));
    // The play window waits for the daily window.
    EXPECT_FALSE(Shown("MenuPlay"));
    // The first opening stores these at once, while the window is still open, with the present
    // moment as the due time.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLoginApp"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DayReward"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("TimeNextDay"), engine::Clock::Now().ToString());
    Press("DailyReward/Window/Close");
    // The two waits bracket the change: 0.3 s after the press the play window is still shut, by
    // 0.6 s it has taken over.
    Wait(0.3f);
    EXPECT_FALSE(Shown("MenuPlay"));
    Wait(0.3f);
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_TRUE(Shown("MenuPlay"));
    // Only the first time.
    Relaunch();
    StartMap();
    Wait(1);
    EXPECT_FALSE(Shown(kWindow));
}

TEST_F(DailyRewardTest, TheNextDayComesDueADayAfterTheFirstCollectionAndNotBefore) {
    Progress(4, 1);
    PlayerPrefs::SetString("TimeNextDay", engine::Clock::Now().ToString());
    StartMap(PlayWindow::StaysShut);
    // An uncollected day never moves on.
    Later(3 * 86400);
    // dayReward counts from 0, so 0 is day 1.
    EXPECT_EQ(Daily().dayReward, 0);
    OpenWindow();
    Press(kCollect);
    EXPECT_EQ(InitScript::Gems(), kGems[0]);
    EXPECT_TRUE(Daily().dailyDetails[0]->received());
    // A second press the same day gives nothing.
    Press(kCollect);
    EXPECT_EQ(InitScript::Gems(), kGems[0]);
    // The due time counts from the collection, not from the date stored three days earlier: 86340
    // s later, 60 s are left.
    Later(86400 - 60);
    EXPECT_EQ(Daily().dayReward, 0);
    EXPECT_EQ(UpdateText(), " DAILY BONUS IN 00:01:00 ");
    // Reaches exactly 86400 s, and the day moves on at that very moment. The collected flag
    // GetReward clears, and the text rests at zero until the next collection.
    Later(60);
    EXPECT_EQ(Daily().dayReward, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DayReward"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GetReward"), 0);
    EXPECT_EQ(UpdateText(), " DAILY BONUS IN 00:00:00 ");
    Press(kCollect);
    // The text is renewed by a frame, not by the press. A full day reads 24:00:00 and does not
    // wrap to zero.
    Frame();
    EXPECT_EQ(InitScript::Gems(), kGems[0] + kGems[1]);
    EXPECT_EQ(UpdateText(), " DAILY BONUS IN 24:00:00 ");
}

TEST_F(DailyRewardTest, CollectingBurstsGemsOutOfTheDayCollectedThatFallAndFade) {
    Progress(4, 1);
    // Counted from 0, so 2 is the third day, matching the board named Day3.
    PlayerPrefs::SetInt("DayReward", 2);
    StartMap(PlayWindow::StaysShut);
    OpenWindow();
    engine::GameObject* burst = Ui("DailyReward/Window/Image/GoldBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->activeSelf());
    Press(kCollect);
    Frame();
    ASSERT_TRUE(burst->activeSelf());
    // Out of the third day's board, the one collected.
    engine::Vec2 at = burst->GetComponent<engine::RectTransform>()->anchoredPosition;
    engine::Vec2 day =
        Ui("DailyReward/Window/Image/Days/Day3")->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(at.x, day.x);
    EXPECT_FLOAT_EQ(at.y, day.y);
    auto* gems = Ui("DailyReward/Window/Image/GoldBurst/Gems")->GetComponent<DailyBurst>();
    int flying = gems->particleCount();
    // One frame after the press the whole burst is still alive; from here the count may only fall.
    EXPECT_EQ(flying, gems->burstCount);
    Wait(0.5f);
    EXPECT_GT(gems->particleCount(), 0);
    EXPECT_LE(gems->particleCount(), flying);
    // Gone within its lifetime, and the effect hides.
    Wait(0.8f);
    // By now 1.3 s have passed since the press.
    EXPECT_EQ(gems->particleCount(), 0);
    EXPECT_FALSE(burst->activeSelf());
}

TEST_F(DailyRewardTest, AWatchedVideoDoublesTheDaysGemsWhetherBeforeOrAfterTheFreeCollection) {
    for (bool freeFirst : {true, false}) {
        SCOPED_TRACE(freeFirst ? "free first" : "video first");
        // Installed before the map starts, since the double button shows only when there is a
        // video to play.
        engine::AdService::Install(std::make_unique<engine::LocalAdService>());
        Progress(4, 1);
        PlayerPrefs::SetString("TimeNextDay", engine::Clock::Now().ToString());
        StartMap(PlayWindow::StaysShut);
        OpenWindow();
        ASSERT_TRUE(Shown(kDouble));
        if (freeFirst) Press(kCollect);
        // Taken before the 30 s step. If the video moved the due time after a free collection, the
        // stored string would be 30 s later than this.
        engine::DateTime due = engine::Clock::Now().AddDays(1);
        Later(30);
        Press(kDouble);
        ASSERT_EQ(engine::LocalAdService::Active()->showing(), engine::LocalAdService::Showing::Video);
        Wait(5.5f);
        // Free first, the video adds 5 to the 5 already paid; video first, it pays all 10 at once.
        // Either way the next press on Collect adds nothing.
        EXPECT_EQ(InitScript::Gems(), 2 * kGems[0]);
        Press(kCollect);
        EXPECT_EQ(InitScript::Gems(), 2 * kGems[0]);
        // The day's first collection set when the next one is due.
        EXPECT_EQ(PlayerPrefs::GetString("TimeNextDay"),
                  freeFirst ? due.ToString() : engine::Clock::Now().AddDays(1).ToString());
        // No third helping.
        Daily().OnDailyDoubleRewardPressed();
        EXPECT_EQ(AdsEvents::currentReward, RewardedAdsType::None);
        PlayerPrefs::DeleteAll();
    }
    // Without a video to show the collect-twice button stays hidden.
    engine::AdService::Install(nullptr);
    Progress(4, 1);
    StartMap(PlayWindow::StaysShut);
    OpenWindow();
    EXPECT_FALSE(Shown(kDouble));
}

TEST_F(DailyRewardTest, AfterTheNinthDayTheScheduleStartsAgainWithEveryBoardOpen) {
    Progress(4, 1);
    PlayerPrefs::SetString("TimeNextDay", engine::Clock::Now().ToString());
    StartMap(PlayWindow::StaysShut);
    OpenWindow();
    int total = 0;
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Daily().dayReward, day);
        Press(kCollect);
        total += kGems[day];
        EXPECT_EQ(InitScript::Gems(), total);
        // Boards up to and including today's are marked received, the later ones are not.
        for (int b = 0; b < 9; ++b)
            EXPECT_EQ(Daily().dailyDetails[static_cast<size_t>(b)]->received(), b <= day);
        // Each day was collected, so one full day moves the schedule on by one step.
        Later(86400);
    }
    // Index 8 wraps to 0 and the marks are cleared. The gems are kept: 295 from the nine days,
    // then 300 with the new first day.
    EXPECT_EQ(Daily().dayReward, 0);
    for (auto& b : Daily().dailyDetails) EXPECT_FALSE(b->received());
    Press(kCollect);
    EXPECT_EQ(InitScript::Gems(), total + kGems[0]);
}

}  // namespace
