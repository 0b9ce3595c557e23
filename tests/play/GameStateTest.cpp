/*
 * Drives the game's state machine through wins, losses, waits and held play, and checks both the
 * state and the time each step takes. A test starts a small level, triggers a change with a
 * developer key, a direct state change or a raised target counter, and lets game time run until
 * the result shows. Events from the state holder are counted in the fixture, windows are looked up
 * by name, and saved results are read from the preferences. The last test does the same from
 * outside, by piping a script into the game's command-line runner. Many checks sit just before and
 * just after a delay, so changing a delay in the game means changing the waits here too.
 */
#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "ball/ball.h"
#include "level/Grid.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "progress/InitScript.h"
#include "support/PlaySceneTest.h"

using engine::GameObject;
using engine::KeyCode;

namespace {

class GameStateTest : public gametest::PlaySceneTest {
protected:
    int wins = 0, losses = 0, winEnds = 0;
    // Called after the level has started, since the handlers are added to that level's holder. The
    // counters belong to the fixture and keep their values, so a test that starts several levels
    // zeroes them itself.
    void Listen() {
        Holder().onWinBegin.Add([this] { ++wins; });
        Holder().onLose.Add([this] { ++losses; });
        Holder().onWinEnd.Add([this] { ++winEnds; });
    }
    void Key(KeyCode k) { driver.Key(k); }
    static float Now() { return engine::Time::time(); }
};

// Each wait lasts half a second and is not restarted by the next. Entered at 0 and at 0.25 s, they
// end at 0.5 and 0.75 s.
TEST_F(GameStateTest, ASecondWaitAfterCloseRunsBesideTheFirst) {
    StartSmall({});
    SetState(GameState::WaitAfterClose);
    float start = Now();
    Wait(0.25f);
    SetState(GameState::WaitAfterClose);
    ASSERT_TRUE(WaitFor([] { return State() == GameState::Playing; }, 1));
    EXPECT_NEAR(Now() - start, 0.5f, 0.02f);
    // The second wait is still running: it resumes play a quarter second later.
    SetState(GameState::Pause);
    ASSERT_TRUE(WaitFor([] { return State() == GameState::Playing; }, 1));
    EXPECT_NEAR(Now() - start, 0.75f, 0.02f);
    // With both waits used up nothing else may change the state, so play is still on a second
    // later.
    Wait(1);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(GameStateTest, TheTutorialStateIsEnteredOnlyFromPlay) {
    StartSmall({});
    struct Case {
        // to is the state after asking for Tutorial while in from. Asking from Pause gives
        // Playing, not Tutorial.
        GameState from, to;
    };
    // The order matters: the Pause case ends in Playing, and only from there can the last case
    // enter Tutorial as its starting state.
    for (Case c : {Case{GameState::Playing, GameState::Tutorial}, Case{GameState::Pause, GameState::Playing},
                   Case{GameState::Tutorial, GameState::Tutorial}}) {
        SetState(c.from);
        SetState(GameState::Tutorial);
        EXPECT_EQ(State(), c.to) << static_cast<int>(c.from);
    }
}

TEST_F(GameStateTest, ReachingTheTargetWhileTheLossWaitsWinsInstead) {
    StartSmall({});
    Listen();
    Key(KeyCode::L);
    EXPECT_EQ(State(), GameState::GameOver);
    // 0.1 s is well inside the delay between GameOver and the loss event, so the loss is still
    // pending when the target is reached.
    Wait(0.1f);
    Controller().TargetCounter = Controller().TotalTargets;
    Frame();
    EXPECT_EQ(State(), GameState::Win);
    // Together with the 0.1 s above this is 1.6 s after the key. An uncancelled loss would have
    // raised its event and opened its window by then.
    Wait(1.5f);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(Shown("MenuPreGameOver"));
    EXPECT_EQ(wins, 1);
}

TEST_F(GameStateTest, ReachingTheTargetAfterTheLossScreenStillWins) {
    StartSmall({});
    Listen();
    Key(KeyCode::L);
    // Here the loss has run to its end, event and window included, before the target is met. The
    // win must still come through, so one level can raise both events.
    ASSERT_TRUE(WaitFor([] { return Shown("MenuPreGameOver"); }, 2));
    EXPECT_EQ(losses, 1);
    Controller().TargetCounter = Controller().TotalTargets;
    Frame();
    EXPECT_EQ(State(), GameState::Win);
    EXPECT_EQ(wins, 1);
}

TEST_F(GameStateTest, TheWinSequenceStartsOnceUnlessItIsReArmed) {
    StartSmall({});
    Listen();
    // Capture has to begin before the key, because the first message is logged as the win starts.
    // The log is not emptied in between, which works because the two messages differ.
    engine::LogCapture log;
    Key(KeyCode::W);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(log.Contains("winStarted False"));
    // Leaving Win and coming back enters the state a second time. The started flag is already set,
    // so the event count stays at 1.
    SetState(GameState::Pause);
    SetState(GameState::Win);
    EXPECT_TRUE(log.Contains("winStarted True"));
    EXPECT_EQ(wins, 1);
    // Arms the sequence again, so the next entry into Win raises the begin event once more.
    Holder().ManualActiveWinGame();
    SetState(GameState::Pause);
    SetState(GameState::Win);
    EXPECT_EQ(wins, 2);
}

// The win: the staked life back, the board dropped, progress saved, the level-complete window.
TEST_F(GameStateTest, AWinSavesProgressAndOpensTheLevelCompleteWindow) {
    struct Case {
        const char* how;
        bool targetReached;
        // The end event comes after a win by key but not after a win by target, though both save
        // the same progress and open the same window.
        int winEnds;
    };
    for (Case c : {Case{"developer key", false, 1}, Case{"target reached", true, 0}}) {
        SCOPED_TRACE(c.how);
        // Each pass loads another level in the same process, so the pool is reset first. The
        // pointer is tested because the pool may not exist yet.
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        Listen();
        // The counters still hold the previous pass's numbers.
        wins = winEnds = 0;
        InitScript::SetLifes(3);
        mainscript::score = 25;
        // Stars are worked out from the score in the frame update. Without this frame the win
        // would run with the old star count.
        Frame();
        ASSERT_EQ(Controller().stars, 2);
        if (c.targetReached)
            Controller().TargetCounter = Controller().TotalTargets;
        else
            Key(KeyCode::W);
        Frame();
        EXPECT_EQ(wins, 1);
        // Three lives were set just before, and the win gives one back.
        EXPECT_EQ(InitScript::Lifes(), 4);
        ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 12));
        // The list may be empty or still hold references to destroyed balls. Either way no live
        // ball is left.
        EXPECT_TRUE(Builder().CreatedBalls.empty() ||
                    std::none_of(Builder().CreatedBalls.begin(), Builder().CreatedBalls.end(),
                                 [](auto& r) { return static_cast<bool>(r); }));
        int level = Controller().currentLevel;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Level" + std::to_string(level) + "Stars"), 2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Score" + std::to_string(level)), 25);
        Wait(0.5f);
        EXPECT_EQ(State(), GameState::Win);
        // Read only after a further half second, so a late end event would be counted as well.
        EXPECT_EQ(winEnds, c.winEnds);
    }
}

TEST_F(GameStateTest, TheWinDropsTheBoardAndWaitsForEveryBallToGoWithinFiveSeconds) {
    StartSmall({});
    WaitBoardStill();
    // Something tagged as a ball that never falls out of sight, and a board ball that stops on
    // the way down: both go five seconds after the drop.
    engine::Ref<GameObject> stray = GameObject::Create("Stray");
    // The tag alone makes the sequence wait for this object; it has no ball component.
    stray->tag = "Ball";
    engine::Ref<GameObject> caught = At(0, 0);
    engine::Ref<GameObject> other = At(0, 5);
    Key(KeyCode::W);
    float start = Now();
    // The drop is due one second after the key. At 0.95 s nothing falls yet, and the wait after it
    // allows only 0.1 s more.
    Wait(0.95f);
    EXPECT_FALSE(caught->GetComponent<ball>()->falling);
    ASSERT_TRUE(WaitFor([&] { return caught->GetComponent<ball>()->falling; }, 0.1f));
    float drop = Now();
    EXPECT_NEAR(drop - start, 1, 0.02f);
    EXPECT_TRUE(other->GetComponent<ball>()->falling);
    Frame();
    // Switching off its physics stops the ball in mid-air, so it cannot leave the screen by
    // falling.
    caught->GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    // The falling board balls leave below the screen well before.
    ASSERT_TRUE(WaitFor([&] { return !other; }, 4));
    // Ends as soon as either object is gone. Both are then checked at once, which proves that the
    // same time limit removes them together.
    ASSERT_TRUE(WaitFor([&] { return !stray || !caught; }, 5));
    EXPECT_NEAR(Now() - drop, 5, 0.02f);
    EXPECT_FALSE(stray);
    EXPECT_FALSE(caught);
    EXPECT_FALSE(Shown("MenuComplete"));
    // The last ball gone, the sequence looks again within 0.1 s and opens the window.
    ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 0.2f));
}

TEST_F(GameStateTest, StoredStarsNeverGoDownAndTheBestScoreOnlyRises) {
    struct Case {
        int stars, score;
        int storedStars, storedScore;
    };
    // One level won four times in a row.
    const Case wins[] = {{2, 500, 2, 500}, {1, 800, 2, 800}, {2, 300, 2, 800}, {3, 800, 3, 800}};
    for (const Case& c : wins) {
        // Stars and score are judged separately. The second win has fewer stars but more points,
        // so 2 stars stay while the score rises from 500 to 800.
        GamePlay::SaveProgress(7, c.stars, c.score);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Level7Stars"), c.storedStars) << c.stars << " " << c.score;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Score7"), c.storedScore) << c.stars << " " << c.score;
    }
    // Equal stars are stored again, so a win with none still leaves its key.
    GamePlay::SaveProgress(8, 0, 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Level8Stars"));
    // A score is stored only when it beats the stored one. Zero does not beat a missing score, so
    // no key appears.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Score8"));
}

// With no move left and the launcher dry, the level is lost 0.7 s later unless something changes.
TEST_F(GameStateTest, RunningOutOfMovesLosesAfterSevenTenthsOfASecond) {
    StartSmall({.limit = 0});
    ASSERT_TRUE(WaitFor([] { return State() != GameState::Playing; }, 2));
    EXPECT_EQ(State(), GameState::GameOver);
    // Compared with the clock itself and not with a start time, so the bounds hold only when game
    // time starts near zero with the level.
    EXPECT_GE(Now(), 0.7f);
    EXPECT_LT(Now(), 0.8f);
}

TEST_F(GameStateTest, TheOutOfMovesCheckIsCancelledByMovesAnEmptyBoardOrAHold) {
    struct Case {
        const char* what;
        int limit;
    };
    const Case cases[] = {{"a move granted", 0},
                          {"the board cleared", 0},
                          {"play held", 0},
                          {"moves shown 0 with the last ball still in the launcher", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({.limit = c.limit});
        std::string what = c.what;
        if (what == "a move granted") {
            // 0.3 s falls inside the 0.7 s delay, so the loss check is already running when the
            // move arrives.
            Wait(0.3f);
            Key(KeyCode::M);
        } else if (what == "the board cleared") {
            Key(KeyCode::D);
        } else if (what == "play held") {
            Wait(0.3f);
            SetState(GameState::Pause);
        } else {
            // The last ball must be in the launcher before the shown count is set to 0. Otherwise
            // this would be the plain out-of-moves case.
            ASSERT_NE(WaitReady(), nullptr);
            LevelData::SetLimitAmountDisplay(0);
        }
        // Far longer than the 0.7 s delay, so a check that was not cancelled would have ended the
        // level.
        Wait(2);
        // Only GameOver is ruled out, since the cases do not all end in the same state; the held
        // one was put in Pause.
        EXPECT_NE(State(), GameState::GameOver);
    }
}

TEST_F(GameStateTest, TheLossOpensTheContinueWindowAndArrangesItsOffers) {
    // The second chance is offered when the scene says so and a video can be shown for it.
    struct Case {
        bool secondChance, videoReady;
    };
    for (Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        bool offer = c.secondChance && c.videoReady;
        SCOPED_TRACE(std::string(c.secondChance ? "second chance" : "no second chance") +
                     (c.videoReady ? ", video ready" : ", no video"));
        // Installed before the level starts. A null service stands for having no video to show.
        engine::AdService::Install(c.videoReady ? std::make_unique<engine::LocalAdService>() : nullptr);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        losses = 0;
        Listen();
        Holder().secondChance = c.secondChance;
        engine::LogCapture log;
        Key(KeyCode::L);
        // The key also uses up the moves, both the real count and the shown one.
        EXPECT_EQ(LevelData::LimitAmount(), 0);
        EXPECT_EQ(LevelData::LimitAmountDisplay(), 0);
        // The loss event comes within 1.1 s, but the window only between 1.1 and 1.3 s. The two
        // checks around the next wait pin that order.
        Wait(1.1f);
        EXPECT_FALSE(Shown("MenuPreGameOver"));
        EXPECT_EQ(losses, 1);
        Wait(0.2f);
        ASSERT_TRUE(Shown("MenuPreGameOver"));
        // The offers are reached by child index, so reordering the window's children breaks the
        // lines below. The name check makes such a change easy to spot.
        engine::Transform& offers = *Ui("MenuPreGameOver")->transform().GetChild(3);
        EXPECT_EQ(offers.gameObject().name, "Offers");
        EXPECT_EQ(offers.GetChild(0)->gameObject().activeSelf(), offer);
        // Children 0 and 2 exclude each other: exactly one of them is active in each case.
        EXPECT_EQ(offers.GetChild(2)->gameObject().activeSelf(), !offer);
        EXPECT_EQ(log.Contains("Show Second Chance When Has Ads"), !offer);
        auto* first = offers.GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
        float x = offers.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
        // An offered second chance is also moved into place, level with its parent's x and at a
        // fixed height.
        if (offer) {
            EXPECT_EQ(first->anchoredPosition.x, x);
            EXPECT_EQ(first->anchoredPosition.y, 125);
        }
    }
    // The installed service is global, so it is taken out again for the tests that follow.
    engine::AdService::Install(nullptr);
}

// Rounded levels: the wheel is clear once every ball but the centre and the falling ones is
// popped; then the centre ball flies off, else play goes on.
TEST_F(GameStateTest, AClearedWheelSendsTheCentreBallAway) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "not clear");
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevelFile(FixtureLevel("wheel"));
        Wait(0.5f);
        engine::Ref<GameObject> centre = GameObject::FindWithTag("centerball");
        ASSERT_TRUE(centre);
        bool falling = false;
        for (auto& r : Builder().CreatedBalls) {
            ball* b = ball::Of(r);
            // Skips entries without a live ball and the centre ball itself, which must be neither
            // retagged nor marked.
            if (!b || &b->gameObject() == centre.Get()) continue;
            if (!falling) {
                b->gameObject().tag = "Ball";  // a falling ball does not hold the wheel
                falling = true;
            } else {
                // In the clear pass the other balls count as popped, leaving only the falling one.
                // In the other pass they still hold the wheel.
                b->destroyed = clear;
            }
        }
        engine::Vec3 start = centre->transform().position();
        Controller().CheckFreeChicken();
        // Pause makes the outcome visible: a wheel that is not clear puts the state back to
        // Playing, while a clear one leaves Pause alone.
        SetState(GameState::Pause);
        Wait(0.6f);
        if (!clear) {
            EXPECT_EQ(State(), GameState::Playing);
            Wait(1);
            EXPECT_TRUE(centre);
            continue;
        }
        EXPECT_EQ(State(), GameState::Pause);
        // At 0.9 s the centre ball is still there, on its way up and to the right. By 1.3 s it is
        // gone.
        Wait(0.3f);
        ASSERT_TRUE(centre);
        engine::Vec3 p = centre->transform().position();
        EXPECT_GT(p.x, start.x);
        EXPECT_GT(p.y, start.y);
        Wait(0.4f);
        EXPECT_FALSE(centre);
        EXPECT_EQ(State(), GameState::Pause);
    }
}

TEST_F(GameStateTest, DeveloperKeysWinLoseClearAndGiveOneMove) {
    struct Case {
        KeyCode key;
        bool on;
    };
    for (Case c : {Case{KeyCode::W, true}, Case{KeyCode::L, true}, Case{KeyCode::D, true},
                   Case{KeyCode::M, true}, Case{KeyCode::W, false}, Case{KeyCode::L, false},
                   Case{KeyCode::D, false}, Case{KeyCode::M, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.key) << (c.on ? " on" : " off"));
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({.limit = 12});
        // Set for each case after the level has started, so the last four cases prove that the
        // same keys do nothing when switched off.
        GamePlay::developerKeys = c.on;
        size_t balls = Builder().CreatedBalls.size();
        float moves = LevelData::LimitAmountDisplay();
        Key(c.key);
        Wait(0.5f);
        // With the keys off, or for D and M, play goes on. W leads to Win, and what remains is L.
        GameState want = !c.on || c.key == KeyCode::D || c.key == KeyCode::M ? GameState::Playing
                         : c.key == KeyCode::W                               ? GameState::Win
                                                                             : GameState::GameOver;
        EXPECT_EQ(State(), want);
        if (c.on && c.key == KeyCode::D)
            EXPECT_TRUE(std::none_of(Builder().CreatedBalls.begin(), Builder().CreatedBalls.end(),
                                     [](auto& r) { return static_cast<bool>(r); }));
        else
            EXPECT_EQ(Builder().CreatedBalls.size(), balls);
        // A win turns the moves left into balls for the toss: not counted here.
        if (c.on && c.key == KeyCode::W) continue;
        // M sets the count to 1 whatever was left: from 12 moves it shows 1, not 13. L shows 0,
        // and the other cases keep the number read before the key.
        float shown = c.on && c.key == KeyCode::L ? 0 : c.on && c.key == KeyCode::M ? 1 : moves;
        EXPECT_EQ(LevelData::LimitAmountDisplay(), shown);
    }
}

// The runner always reads the developer keys, whatever the build; the window only in debug builds.
TEST(GameStateRunnerTest, TheRunnersKeyCommandWinsAndLoses) {
    struct Case {
        const char* key;
        const char* state;
    };
    for (Case c : {Case{"W", "Win"}, Case{"L", "GameOver"}}) {
        // The script waits, presses the key and waits again, and reaches the runner through
        // standard input. Error output is dropped so that only the runner's own lines are read.
        std::string cmd = std::string("printf 'wait 0.5\\nkey ") + c.key + "\\nwait 0.5\\n' | " +
                          HEXPOP_BINARY + " run --level 1 --script - 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        std::array<char, 4096> buf{};
        while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        // For a pipeline the shell returns the status of its last command, so this is the runner's
        // exit code.
        EXPECT_EQ(pclose(p), 0);
        // The closing state line is the last line.
        size_t end = out.find_last_not_of('\n');
        // Trailing newlines are skipped, then the text after the newline before them is taken.
        // With a single line rfind finds nothing, and npos + 1 wraps to 0, so the whole output is
        // parsed.
        auto last = nlohmann::json::parse(out.substr(out.rfind('\n', end) + 1));
        EXPECT_EQ(last["GameStatus"], c.state) << c.key;
    }
}

}  // namespace
