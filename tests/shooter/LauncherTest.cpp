#include <algorithm>
#include <fstream>

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "platform/anim/Animation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Counter.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"
#include "shooter/Button.h"
#include "shooter/ShootFx.h"
#include "shooter/bouncer.h"
#include "support/PlaySceneTest.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class LauncherTest : public gametest::PlaySceneTest {
protected:
    int created = 0;

    void TearDown() override {
        Grid::onCreateBall.Clear();
        Button::OverSwitch = false;
        PlaySceneTest::TearDown();
    }
    // A small Vertical level with the given move limit: one row of red and blue balls.
    void StartSmallLevel(int limit) {
        std::filesystem::path file = prefsDir / "level.txt";
        std::ofstream(file) << "MODE 0\nSIZE 11/70\nLIMIT 0/" << limit
                            << "\nCOLOR LIMIT 2\nSTARS 10/20/30\nTARGET 5\n1 3 1 3 1 3 1 3 1 3 1\n";
        Grid::onCreateBall.Clear();
        Grid::onCreateBall.Add([this] { ++created; });
        StartLevelFile(file.string());
    }
    static Grid& Box(const char* name) { return *GameObject::Find(name)->GetComponent<Grid>(); }
    static GameObject* Held(const char* name) { return Box(name).busy.Get(); }
    static ball& Ball(GameObject* o) { return *o->GetComponent<ball>(); }
    static Vec3 At(const char* name) { return GameObject::Find(name)->transform().position(); }
    // What the shot does to the launcher first: the ball stops waiting to be shot.
    static void BeginShot(GameObject* o) { Ball(o).ballShoot = false; }
    static void Near(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    static engine::Vec3 ScreenOf(const char* name) {
        return engine::Camera::main()->WorldToScreenPoint(At(name));
    }
    static engine::SkeletonAnimation& Thrower() { return *ShootFx::instance->fox; }
    static engine::SkeletonAnimation& EndPose() { return *ShootFx::instance->foxWinLose; }
    // Which of the two characters shows: the thrower or the end pose, never both.
    static std::string Showing() {
        bool thrower = Thrower().gameObject().activeInHierarchy();
        bool end = EndPose().gameObject().activeInHierarchy();
        if (thrower && !end) return "thrower " + Thrower().CurrentAnimation();
        if (end && !thrower) return "end " + EndPose().CurrentAnimation();
        return thrower ? "both" : "neither";
    }
    static bool Sounding(const char* clip) {
        auto clips = engine::Audio::PlayingClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Balls of the win toss: out of the launcher, on the falling layer, drawn in front.
    static std::vector<ball*> Tossed() {
        std::vector<ball*> out;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            ball* b = o->GetComponent<ball>();
            auto* sr = o->GetComponent<engine::SpriteRenderer>();
            if (b && o->layer() == 13 && o->tag == "Ball" && !o->transform().parent() && sr &&
                sr->sortingLayerName == "Foreground")
                out.push_back(b);
        }
        return out;
    }
    void PressChange() {
        Vec3 p = ScreenOf(Button::kChange);
        engine::Input::QueuePointerDown(p.x, p.y);
        Frame();
    }
    void ReleaseChange() {
        Vec3 p = ScreenOf(Button::kChange);
        engine::Input::QueuePointerUp(p.x, p.y);
        Frame();
    }
};

TEST_F(LauncherTest, NoMovesMakeNoBallAndTheLauncherIsDryAtOnce) {
    StartSmallLevel(0);
    EXPECT_FALSE(Grid::stillHaveBalls);
    Frame(5);
    EXPECT_EQ(Held(Grid::kCatapult), nullptr);
    EXPECT_EQ(Held(Grid::kSecond), nullptr);
    EXPECT_FALSE(Grid::stillHaveBalls);
    // The second box keeps trying, once a frame.
    EXPECT_EQ(created, 6);
}

TEST_F(LauncherTest, OneMoveMakesOnlyTheCurrentBall) {
    StartSmallLevel(1);
    Frame(3);
    GameObject* current = Held(Grid::kCatapult);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(Held(Grid::kSecond), nullptr);
    EXPECT_EQ(LevelData::LimitAmount(), 0);
    EXPECT_TRUE(Grid::stillHaveBalls);
    BeginShot(current);
    Frame();
    EXPECT_EQ(Held(Grid::kCatapult), nullptr);
    Frame();
    EXPECT_FALSE(Grid::stillHaveBalls);
    EXPECT_EQ(Held(Grid::kSecond), nullptr);
}

TEST_F(LauncherTest, EachBallMadeCostsAMoveAndTheNextTakesItsPlace) {
    StartSmallLevel(5);
    Frame(2);
    GameObject* current = Held(Grid::kCatapult);
    GameObject* next = Held(Grid::kSecond);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(current, next);
    EXPECT_EQ(LevelData::LimitAmount(), 3);
    Frame(30);
    EXPECT_EQ(LevelData::LimitAmount(), 3);
    // A shot whose flight has started (setTarget) frees the launch box as well.
    Ball(current).setTarget = true;
    Frame(2);
    EXPECT_EQ(Held(Grid::kCatapult), next);
    ASSERT_NE(Held(Grid::kSecond), nullptr);
    EXPECT_NE(Held(Grid::kSecond), current);
    EXPECT_EQ(LevelData::LimitAmount(), 2);
    EXPECT_TRUE(Grid::stillHaveBalls);
}

TEST_F(LauncherTest, AReleasedShotEmptiesTheLaunchBoxAndTheNextBallHopsIn) {
    StartSmallLevel(5);
    Frame(30);
    GameObject* current = Held(Grid::kCatapult);
    GameObject* next = Held(Grid::kSecond);
    ASSERT_TRUE(Ball(current).newBall);
    Vec3 aim = engine::Camera::main()->WorldToScreenPoint({0.63f, 2.f, 0});
    engine::Input::QueuePointerDown(aim.x, aim.y);
    Frame(3);
    engine::Input::QueuePointerUp(aim.x, aim.y);
    Frame();
    // The launch starts 0.13 s after the release; until then the ball stays in the box.
    EXPECT_EQ(Held(Grid::kCatapult), current);
    Frame(10);
    EXPECT_TRUE(Ball(current).launched);
    EXPECT_EQ(Held(Grid::kCatapult), next);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), 4);
    EXPECT_EQ(LevelData::LimitAmount(), 2);
    EXPECT_FALSE(Ball(next).newBall);
    Frame(20);
    EXPECT_TRUE(Ball(next).newBall);
    ASSERT_NE(Held(Grid::kSecond), nullptr);
    EXPECT_NE(Held(Grid::kSecond), current);
}

TEST_F(LauncherTest, TheFirstBallHopsIntoTheLaunchBoxAndMayBeShotOnArrival) {
    StartSmallLevel(5);
    GameObject* first = Held(Grid::kSecond);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Held(Grid::kCatapult), nullptr);
    // It slides in from the left, at the second box's height.
    EXPECT_LT(first->transform().position().x, At(Grid::kSecond).x);
    EXPECT_NEAR(first->transform().position().y, At(Grid::kSecond).y, 1e-3f);
    EXPECT_EQ(first->transform().parent(), &engine::Camera::main()->transform());
    EXPECT_EQ(first->layer(), 17);
    EXPECT_TRUE(first->GetComponent<engine::Animation>()->IsPlaying("move_from_left"));

    Frame();
    EXPECT_EQ(Held(Grid::kCatapult), first);
    EXPECT_FALSE(first->GetComponent<engine::Animation>()->isPlaying());
    EXPECT_TRUE(first->GetComponent<bouncer>()->changeRandomColor);
    Frame(15);  // a quarter of a second: still on the way
    EXPECT_FALSE(Ball(first).newBall);
    Frame(5);
    EXPECT_TRUE(Ball(first).newBall);
    Near(first->transform().position(), At(Grid::kCatapult));
    // The next ball has slid into the second box meanwhile.
    Near(Held(Grid::kSecond)->transform().position(), At(Grid::kSecond));
    EXPECT_FALSE(Held(Grid::kSecond)->GetComponent<bouncer>()->changeRandomColor);
}

TEST_F(LauncherTest, TheHopKeepsTheBallToAColourStillOnTheBoard) {
    StartSmallLevel(5);
    GameObject* first = Held(Grid::kSecond);
    // Only red and blue stand on the board; a yellow next ball is recoloured on its first hop.
    first->GetComponent<ColorBallScript>()->SetColor(static_cast<int>(BallColor::yellow));
    first->tag = "yellow";
    Frame();
    ASSERT_EQ(Held(Grid::kCatapult), first);
    BallColor c = first->GetComponent<ColorBallScript>()->mainColor;
    EXPECT_TRUE(c == BallColor::red || c == BallColor::blue) << static_cast<int>(c);
    EXPECT_EQ(first->tag, c == BallColor::red ? "red" : "blue");
}

TEST_F(LauncherTest, TheSwapButtonExchangesTheTwoBalls) {
    StartSmallLevel(5);
    Frame(30);
    GameObject* current = Held(Grid::kCatapult);
    GameObject* next = Held(Grid::kSecond);
    ASSERT_TRUE(Ball(current).newBall);
    int sounds = engine::Audio::PlayingCount();

    PressChange();
    EXPECT_TRUE(Button::OverSwitch);
    EXPECT_EQ(Held(Grid::kCatapult), next);
    EXPECT_EQ(Held(Grid::kSecond), current);
    EXPECT_FALSE(Ball(current).newBall);
    EXPECT_EQ(engine::Audio::PlayingCount(), sounds + 1);

    // The release itself does not count as a shot: the flag clears only a moment later.
    ReleaseChange();
    EXPECT_TRUE(Button::OverSwitch);
    Frame();
    EXPECT_FALSE(Button::OverSwitch);

    Frame(20);
    Near(next->transform().position(), At(Grid::kCatapult));
    Near(current->transform().position(), At(Grid::kSecond));
    EXPECT_TRUE(Ball(next).newBall);
    EXPECT_FALSE(Ball(current).newBall);
    EXPECT_EQ(current->transform().parent(), &engine::Camera::main()->transform());
    EXPECT_EQ(Held(Grid::kCatapult), next);
    EXPECT_EQ(Held(Grid::kSecond), current);
}

TEST_F(LauncherTest, TheSwapDoesNothingWhenItMayNot) {
    struct Case {
        const char* what;
        int limit;
        GameState state;
        bool window;
    };
    const Case cases[] = {{"empty second box", 1, GameState::Playing, false},
                          {"window open", 5, GameState::Playing, true},
                          {"paused", 5, GameState::Pause, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartSmallLevel(c.limit);
        Frame(30);
        GameObject* current = Held(Grid::kCatapult);
        GameObject* next = Held(Grid::kSecond);
        // The low-moves warning has its own sound.
        GameObject::Find("Canvas/MovesPanel/Moves")->GetComponent<Counter>()->SetEnabled(false);
        if (c.window)
            GameObject::Find("Canvas")->transform().Find("MenuPreGameOver")->gameObject().SetActive(true);
        GamePlay::Instance->SetGameStatus(c.state);
        int sounds = engine::Audio::PlayingCount();
        PressChange();
        EXPECT_EQ(Held(Grid::kCatapult), current);
        EXPECT_EQ(Held(Grid::kSecond), next);
        EXPECT_EQ(engine::Audio::PlayingCount(), sounds);
        // The pointer still belongs to the button: nothing aims or shoots until it is let go.
        EXPECT_TRUE(Button::OverSwitch);
        ReleaseChange();
        Frame();
        EXPECT_FALSE(Button::OverSwitch);
    }
}

TEST_F(LauncherTest, EveryLaunchShowsTheFlashAndTheThrowAndPlaysTheSwish) {
    StartSmallLevel(5);
    GameObject& flash =
        GameObject::Find("Shooter")->transform().Find("Cannon/cannon_head/Shot")->gameObject();
    auto* picture = flash.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(Showing(), "thrower Idel");
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        engine::Ref<ball> b = WaitReady();
        ASSERT_TRUE(b);
        EXPECT_FALSE(flash.activeSelf());
        for (int i = 0; i < 5; ++i) driver.Aim(SceneDriver::ShotPoint(shot ? -20.f : 20.f));
        driver.Release();
        // The throw starts at the release, the flash and the swish with the launch 0.13 s later.
        EXPECT_EQ(Showing(), "thrower Throw");
        EXPECT_FALSE(flash.activeSelf());
        ASSERT_TRUE(WaitFor([&] { return b && b->launched; }, 0.3f));
        EXPECT_TRUE(flash.activeSelf());
        EXPECT_EQ(picture->sprite, "muzzle_flash");
        EXPECT_TRUE(Sounding("swish"));
        Wait(0.2f);
        EXPECT_TRUE(flash.activeSelf());
        EXPECT_EQ(Showing(), "thrower Throw");
        // One picture of 0.08 s and 0.2 s more; the thrower idles 0.4 s after the release.
        Wait(0.1f);
        EXPECT_FALSE(flash.activeSelf());
        EXPECT_EQ(Showing(), "thrower Idel");
        ASSERT_TRUE(driver.Settle(6));
    }
}

TEST_F(LauncherTest, AtAWinTheRemainingMovesAreTossedAndTheThrowerCheers) {
    // Two target balls that one shot of their colour pops.
    StartSmall({.limit = 20, .target = 2, .colors = 1, .rows = "0 0 0 0 1 1 0 0 0 0 0\n"});
    ASSERT_NE(WaitReady(), nullptr);
    ASSERT_NE(Held(Grid::kSecond), nullptr);
    for (int i = 0; i < 5; ++i) driver.Aim({0, 2});
    driver.Release();
    // Twenty moves less the shot: every one of them is tossed.
    const int moves = 19;
    ASSERT_TRUE(WaitFor([] { return State() == GameState::Win; }, 5));
    // Both boxes were full: the win begins by handing both balls on, and the thrower cheers.
    EXPECT_EQ(Held(Grid::kCatapult), nullptr);
    EXPECT_EQ(Held(Grid::kSecond), nullptr);
    EXPECT_EQ(Showing(), "end Win");
    // Then one ball a frame from the moves left, made at the launch box and tossed at once.
    int left = LevelData::LimitAmount();
    Frame();
    EXPECT_EQ(LevelData::LimitAmount(), left - 1);
    ASSERT_TRUE(WaitFor([] { return LevelData::LimitAmount() == 0; }, 1));
    Frame(2);
    EXPECT_EQ(Held(Grid::kCatapult), nullptr);
    EXPECT_EQ(Held(Grid::kSecond), nullptr);
    EXPECT_FALSE(Grid::stillHaveBalls);
    // Each toss waits 0.3 s, then the ball leaves the launcher upwards, in front of the board.
    Wait(0.35f);
    std::vector<ball*> tossed = Tossed();
    EXPECT_EQ(static_cast<int>(tossed.size()), moves);
    EXPECT_EQ(LevelData::LimitAmountDisplay(), 0);
    float launcherY = At(Grid::kCatapult).y;
    std::vector<engine::Ref<GameObject>> toss;
    for (ball* b : tossed) toss.emplace_back(&b->gameObject());
    Wait(0.2f);
    int risen = 0;
    for (auto& o : toss) risen += o && o->transform().position().y > launcherY + 0.5f;
    EXPECT_EQ(risen, moves);
    EXPECT_EQ(Showing(), "end Win");
    ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 12));
    EXPECT_EQ(Showing(), "end Win");
}

TEST_F(LauncherTest, TheThrowerSulksAtALossAndThrowsAgainWhenMovesAreBought) {
    StartSmall({.limit = 1});
    InitScript::SetGems(50);
    ASSERT_TRUE(driver.Shoot(30));
    ASSERT_TRUE(WaitFor([] { return State() == GameState::GameOver; }, 3));
    // The lose screen starts 0.2 s later.
    EXPECT_EQ(Showing(), "thrower Idel");
    Wait(0.25f);
    EXPECT_EQ(Showing(), "end Lose");
    ASSERT_TRUE(WaitFor([] { return Shown("MenuPreGameOver"); }, 2));
    Wait(0.4f);
    Press("MenuPreGameOver/Offers/BuyMoves");
    ASSERT_EQ(State(), GameState::WaitAfterClose);
    EXPECT_EQ(Showing(), "thrower Idel");
    // The next shot throws again.
    ASSERT_TRUE(driver.Shoot(-30));
    EXPECT_EQ(Showing(), "thrower Throw");
}

}  // namespace
