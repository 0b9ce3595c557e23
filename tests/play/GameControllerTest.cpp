/*
 * Runs the game scene's controller frame by frame and checks what it decides from state that other
 * objects change. Each test loads a level, either a numbered one, the wheel fixture or a one-row
 * file written on the spot, then changes a counter, the game state or a ball by hand and steps
 * frames until the controller has reacted. The controller, the game status and the score are
 * reached through statics, so the scene has to be loaded before the helpers are used. Results are
 * read back from the same statics, from the board's ball list and from the texts on the canvas.
 */
#include <fstream>

#include "ball/ball.h"
#include "level/Grid.h"
#include "platform/anim/Animation.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "play/LevelCounter.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"
#include "support/GameSceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;

namespace {

class GameControllerTest : public gametest::GameSceneTest {
protected:
    // A small Vertical level: one row of red and blue balls.
    void StartSmallLevel(int limit, int target) {
        // The level goes through a real file in the test's preference folder, so the level parser
        // runs as well. A second call overwrites it.
        std::filesystem::path file = prefsDir / "level.txt";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the level is loaded from it. With limit 10 and target 2 the lines read LIMIT 0/10
        // and TARGET 2.
        std::ofstream(file) << "MODE 0\nSIZE 11/70\nLIMIT 0/" << limit << "\nCOLOR LIMIT 2\nSTARS 10/20/30\n"
                            << "TARGET " << target << "\n1 3 1 3 1 3 1 3 1 3 1\n";
        StartLevelFile(file.string());
    }
    static mainscript& Controller() { return *mainscript::Instance; }
    static GameState State() { return GamePlay::Status(); }
    static void SetState(GameState s) { GamePlay::Instance->SetGameStatus(s); }
    // A missing display gives a marker text instead of a null access, so the comparison fails with
    // a readable message.
    static std::string Shown(const char* display) {
        TextObject* t = TextManager::Find(display);
        return t && t->GetText() ? t->GetText()->text : "<no display>";
    }
    // Needs a board with at least one entry, because front() on an empty list is undefined.
    static GameObject* AnyBoardBall() { return &Builder().CreatedBalls.front()->gameObject(); }
};

TEST_F(GameControllerTest, CreationCountsTheLevelAndSetsUpTheController) {
    // The score and the stop flag are static and outlive a scene. Both are set to wrong values
    // first, so the checks below prove that loading a level resets them.
    mainscript::score = 120;
    mainscript::StopControl = true;
    int before = LevelCounter::levelsCounted;
    StartLevel(3);
    mainscript& m = Controller();
    EXPECT_EQ(LevelCounter::levelsCounted, before + 1);
    EXPECT_EQ(m.currentLevel, 3);
    EXPECT_FALSE(mainscript::StopControl);
    EXPECT_EQ(mainscript::score, 0);
    EXPECT_EQ(State(), GameState::Playing);
    // The game scene runs on its own: the player state is made when the map did not make it.
    ASSERT_TRUE(InitScript::Instance);
    EXPECT_EQ(&InitScript::Instance->gameObject(), &m.gameObject());
    EXPECT_EQ(m.creatorBall.Get(), &Builder());
    EXPECT_EQ(m.boxCatapult->name, "boxCatapult");
    EXPECT_EQ(m.boxSecond->name, "boxSecond");
    EXPECT_EQ(m.boxFirst->name, "boxFirst");
    EXPECT_EQ(m.Balls->name, "-Ball");
}

TEST_F(GameControllerTest, TheWinTestHoldsFromTheFirstFrameWhenNoTargetIsNeeded) {
    // With a target of 0 the starting count already meets the total, so the level is won without a
    // shot.
    StartSmallLevel(10, 0);
    EXPECT_EQ(State(), GameState::Win);
    // Any other state is replaced by Win again in the next frame while the test holds.
    SetState(GameState::Pause);
    Frame();
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(GameControllerTest, TheWinTestWaitsForTheTargetCount) {
    StartSmallLevel(10, 2);
    Frame(5);
    EXPECT_EQ(State(), GameState::Playing);
    // One of two is still short, so the frame after it must leave the state alone.
    Controller().TargetCounter = 1;
    Frame();
    EXPECT_EQ(State(), GameState::Playing);
    // From here the count meets the total of 2, and the next frame turns Playing into Win.
    Controller().SetTargetCounter1(2);
    Frame();
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(GameControllerTest, ARestingBallWaitsForItsMatchUntilPlayResumes) {
    struct Case {
        // matched says whether the ball set as checkBall is taken up while this state holds. The
        // controller shows that by clearing checkBall.
        GameState state;
        bool matched;
    };
    const Case cases[] = {{GameState::Pause, false},
                          {GameState::GameOver, false},
                          {GameState::WaitAfterClose, false},
                          {GameState::WaitForTarget2, true},
                          {GameState::Playing, true}};
    StartSmallLevel(10, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        SetState(c.state);
        // Set anew in each pass, since the pass before ends with checkBall cleared.
        Controller().checkBall = AnyBoardBall();
        // Three frames show that a held ball stays waiting, not that it is merely one frame late.
        Frame(3);
        EXPECT_EQ(Controller().checkBall == nullptr, c.matched);
        // Resuming play runs the waiting match in the first frame.
        SetState(GameState::Playing);
        Frame();
        EXPECT_EQ(Controller().checkBall, nullptr);
    }
}

TEST_F(GameControllerTest, TheDetachedBallCheckRunsOnceItHasComeDue) {
    StartSmallLevel(10, 5);
    creatorBall& b = Builder();
    b.CheckDestroyBall();
    Frame();
    // One frame later the check is still pending, so the mark cannot have been cleared early.
    EXPECT_EQ(b.ballDestroy, BallDestroyType::Destroy);
    // Half a second after the last pop the builder marks it due; the controller runs it and
    // clears the mark in its next frame.
    Frame(30);
    EXPECT_EQ(b.ballDestroy, BallDestroyType::None);
}

TEST_F(GameControllerTest, TheDeveloperClearNeverPopsTheCentreBall) {
    StartLevelFile(FixtureLevel("wheel"));
    GameObject* parent = Controller().Balls.Get();
    // Without a ball besides the centre one, the clear would have nothing to pop and the test
    // would pass for no reason.
    ASSERT_GT(parent->transform().childCount(), 1);
    Controller().destroyAllballs();
    Frame(15);  // each pop takes 0.2 s
    ASSERT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(parent->transform().GetChild(0)->gameObject().tag, "centerball");
    ASSERT_TRUE(Controller().centerBall);
    // The controller's own reference has to point at the one child that is left.
    EXPECT_EQ(&Controller().centerBall->gameObject(), &parent->transform().GetChild(0)->gameObject());
}

TEST_F(GameControllerTest, TheBorderCheckPopsOnlyTheBallsInABorderZone) {
    StartSmallLevel(10, 5);
    creatorBall& b = Builder();
    size_t before = b.CreatedBalls.size();
    // A Ref turns false once its object is destroyed. A plain pointer would dangle after the pop
    // and could not be tested.
    engine::Ref<GameObject> inside = AnyBoardBall();
    GameObject* zone = GameObject::Create("Zone");
    // The zone is built by hand from a layer number, a position and a trigger circle. It sits
    // exactly on the chosen ball.
    zone->SetLayer(14);
    zone->transform().SetPosition(inside->transform().position());
    auto* area = zone->AddComponent<engine::CircleCollider2D>();
    // The small radius keeps the circle on this one ball, so exactly one entry may leave the list.
    area->SetRadius(0.1f);
    area->SetTrigger(true);
    Controller().CheckBallsBorderCross();
    Frame(15);  // its pop takes 0.2 s
    EXPECT_FALSE(inside);
    EXPECT_EQ(b.CreatedBalls.size(), before - 1);
}

TEST_F(GameControllerTest, TheInterfaceShowsScoreTargetAndMoves) {
    // A score left from before the load must not reach the display, which has to start at 0.
    mainscript::score = 300;
    StartSmallLevel(12, 4);
    EXPECT_EQ(Shown("Scores"), "0");
    EXPECT_EQ(Shown("Target"), "0/4");
    GameObject* moves = GameObject::Find("Canvas/MovesPanel/Moves");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->GetComponent<engine::Text>()->text, "12");
    // Changes only the number shown. The panel follows it in the next frame, and the shadow text
    // has to match.
    LevelData::SetLimitAmountDisplay(7);
    Frame();
    EXPECT_EQ(moves->GetComponent<engine::Text>()->text, "7");
    EXPECT_EQ(GameObject::Find("Canvas/MovesPanel/MovesShadow")->GetComponent<engine::Text>()->text, "7");
    // Three balls or fewer left: the counter pulses while play goes on, not while it is held.
    auto* warning = moves->GetComponent<engine::Animation>();
    EXPECT_FALSE(warning->isPlaying());
    // Three is the highest count that still warns. At 7, just above, the animation was idle.
    LevelData::SetLimitAmount(3);
    SetState(GameState::Pause);
    Frame();
    EXPECT_FALSE(warning->isPlaying());
    SetState(GameState::Playing);
    Frame();
    EXPECT_TRUE(warning->isPlaying());
}

TEST_F(GameControllerTest, TargetProgressIsClampedToTheTotal) {
    StartSmallLevel(10, 4);
    struct Case {
        int counter;
        const char* text;
    };
    // With a total of 4, a count of 9 reads 4/4 and a count of -2 reads 0/4, so both ends are
    // clamped. The text is built on the call, so no frame is needed in between.
    for (const Case& c : {Case{0, "0/4"}, Case{3, "3/4"}, Case{4, "4/4"}, Case{9, "4/4"}, Case{-2, "0/4"}}) {
        Controller().TargetCounter = c.counter;
        EXPECT_EQ(Controller().TargetProgressText(), c.text) << c.counter;
    }
}

}  // namespace
