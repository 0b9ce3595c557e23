// The lives timer on the map scene: a life every 900 s up to five, the time away counted from
// the stored exit, and the countdown text.
#include "platform/store/PlayerPrefs.h"
#include "progress/InitScript.h"
#include "progress/LIFESAddCounter.h"
#include "support/MapSceneTest.h"

using engine::PlayerPrefs;

namespace {

class LivesTimerTest : public gametest::MapSceneTest {
protected:
    // A store as a run that ended `awaySeconds` ago left it (no exit date when awaySeconds < 0).
    void LeftEarlier(int lives, float restLifeTimer, double awaySeconds) {
        PlayerPrefs::SetInt("Lauched", 1);
        PlayerPrefs::SetInt("Lifes", lives);
        PlayerPrefs::SetFloat("RestLifeTimer", restLifeTimer);
        if (awaySeconds >= 0)
            PlayerPrefs::SetString("DateOfExit", Start().AddSeconds(-awaySeconds).ToString());
    }
    // Frames of a quarter second, the longest the frame loop takes.
    static void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) engine::FrameLoop::RunFrame(0.25f);
    }
    static LIFESAddCounter& Timer() { return *LIFESAddCounter::instance; }
};

TEST_F(LivesTimerTest, TimeAwayGivesAtMostOneLifeUnlessEveryMissingLifeIsDue) {
    struct Case {
        const char* what;
        int lives;
        float rest;
        double away;
        int livesAfter;
        float restAfter;
    };
    const Case cases[] = {
        {"20 minutes, three missing: one life, a new interval", 2, 0, 1200, 3, 900},
        {"longer than every missing life: full, the countdown stops", 2, 0, 45 * 60 + 1, 5, 0},
        {"no exit date: no time passed", 4, 0, -1, 4, 900},
        {"ten minutes into an interval", 4, 0, 600, 4, 300},
        {"the rest of a running countdown", 4, 100, 99.5, 5, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Relaunch();
        PlayerPrefs::DeleteAll();
        LeftEarlier(c.lives, c.rest, c.away);
        StartMap();
        EXPECT_EQ(InitScript::Lifes(), c.livesAfter);
        EXPECT_NEAR(InitScript::RestLifeTimer, c.restAfter, 0.1f);
    }
}

TEST_F(LivesTimerTest, AClockSetBackLengthensTheCountdown) {
    LeftEarlier(4, 300, -60);
    PlayerPrefs::SetString("DateOfExit", Start().AddSeconds(60).ToString());
    StartMap();
    EXPECT_NEAR(InitScript::RestLifeTimer, 360, 0.1f);
}

TEST_F(LivesTimerTest, WhileTheMapRunsALifeComesEvery900SecondsUpToTheCap) {
    LeftEarlier(3, 0, 0);
    StartMap();
    EXPECT_EQ(InitScript::timeForReps, "14:59");
    EXPECT_EQ(Timer().text->text, "14:59");
    // The lives window's timer mirrors it.
    Ui("LiveShop")->SetActive(true);
    Frame();
    EXPECT_EQ(Ui("LiveShop/Image/Timer")->GetComponent<engine::Text>()->text, "14:59");
    Ui("LiveShop")->SetActive(false);
    // A life when the countdown reaches its last second.
    Seconds(898);
    EXPECT_EQ(InitScript::Lifes(), 3);
    Seconds(1);
    EXPECT_EQ(InitScript::Lifes(), 4);
    EXPECT_EQ(InitScript::timeForReps, "15:00");
    Seconds(900);
    EXPECT_EQ(InitScript::Lifes(), 5);
    Seconds(1800);
    EXPECT_EQ(InitScript::Lifes(), 5);
}

TEST_F(LivesTimerTest, TimeInTheBackgroundAndAcrossARestartCounts) {
    LeftEarlier(2, 0, 0);
    StartMap();
    // Sent away for a quarter of an hour: one life on return.
    engine::FrameLoop::ApplicationPause(true);
    engine::Clock::Advance(900);
    engine::FrameLoop::ApplicationPause(false);
    Frame();
    EXPECT_EQ(InitScript::Lifes(), 3);
    // Quit, and start again a quarter of an hour later: one more.
    Relaunch();
    engine::Clock::Advance(900);
    StartMap();
    EXPECT_EQ(InitScript::Lifes(), 4);
}

TEST_F(LivesTimerTest, TheCountdownTextAndFull) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{59.5f, "00:59"}, Case{900, "15:00"}, Case{61, "01:01"}, Case{0.4f, "00:00"}})
        EXPECT_EQ(LIFESAddCounter::CountdownText(c.seconds), c.text) << c.seconds;
    // Full, and still full with a bought life above the cap: no countdown runs.
    StartMap();
    auto* text = engine::GameObject::Create("Lives")->AddComponent<engine::Text>();
    LIFESAddCounter& timer = Timer();
    timer.text = text;
    Frame();
    EXPECT_EQ(text->text, "FULL");
    InitScript::Instance->BuyLifes();
    Frame();
    EXPECT_EQ(text->text, "FULL");
    EXPECT_FALSE(timer.startTimer);
}

}  // namespace
