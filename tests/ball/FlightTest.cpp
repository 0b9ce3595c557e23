/*
 * Fires balls from the launcher and follows them through the delay, the flight, the walls and the
 * landing. A test aims a few times, releases, then steps frames while it reads the ball's flags:
 * ballShoot while it waits, launched and setTarget once it is under way, stopedBall or findMesh
 * when it stops. Aiming can leave a predicted slot in Builder().targetBall, and the ball acts on
 * its own prediction, which some tests replace through TakePrediction after the launch. The game
 * state and Button::OverSwitch decide whether a release shoots at all.
 */
#include <algorithm>
#include <cmath>

#include "level/LevelData.h"
#include "level/MeshRegister.h"
#include "platform/audio/Audio.h"
#include "platform/core/Quat.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "shooter/Button.h"
#include "shooter/ShootFx.h"
#include "support/ShotSceneTest.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class FlightTest : public gametest::ShotSceneTest {
protected:
    void TearDown() override {
        // OverSwitch is static and outlives the scene. A test that ended early with it set would
        // keep the next one from shooting.
        Button::OverSwitch = false;
        ShotSceneTest::TearDown();
    }
    // A landed ball has lost its body, so it reads as zero velocity instead of dereferencing null.
    static Vec2 Velocity(ball* b) {
        auto* body = b->GetComponent<engine::Rigidbody2D>();
        return body ? body->velocity() : Vec2{};
    }
};

TEST_F(FlightTest, TheShotLeavesThirteenHundredthsAfterTheReleaseAndCountsTheMove) {
    StartLevelFile(FixtureLevel("empty"));
    ball* shot = WaitReady();
    ASSERT_NE(shot, nullptr);
    float shown = LevelData::LimitAmountDisplay();
    int raised = 0;
    GameObject* raisedWith = nullptr;
    // The listener captures locals by reference, so it has to be removed before the test returns;
    // a later launch would write to variables that no longer exist.
    uint64_t listener = ball::onBallLaunched.Add([&](GameObject* o) {
        ++raised;
        raisedWith = o;
    });
    for (int i = 0; i < 3; ++i) driver.Aim(SceneDriver::ShotPoint(20));
    driver.Release();
    float released = engine::Time::time();
    // Checks every frame up to 0.01 s before the delay ends, and the two frames after the loop
    // carry the ball over it. This shows that the shot leaves neither early nor late.
    while (engine::Time::time() - released < ball::kShotDelay - 0.01f) {
        EXPECT_TRUE(shot->ballShoot);
        EXPECT_FALSE(shot->launched);
        EXPECT_EQ(LevelData::LimitAmountDisplay(), shown);
        // Still held in the launcher.
        Vec3 local = shot->transform().localPosition();
        EXPECT_NEAR(local.x, 0.63f, 1e-4f);
        EXPECT_NEAR(local.y, -3.23f, 1e-4f);
        Frame();
    }
    Frame(2);
    ball::onBallLaunched.Remove(listener);
    EXPECT_FALSE(shot->ballShoot);
    EXPECT_TRUE(shot->launched);
    EXPECT_TRUE(shot->setTarget);
    EXPECT_TRUE(shot->GetComponent<engine::CircleCollider2D>()->enabled());
    // The move is paid for at the launch. Inside the loop above, after the release, the display
    // still showed the old number.
    EXPECT_EQ(LevelData::LimitAmountDisplay(), shown - 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedWith, &shot->gameObject());
    // An impulse of launchForce on a body of mass 1, towards the aim point, without gravity.
    Vec2 v = Velocity(shot);
    // Positive angles lean to the left: for 20 degrees the expected direction is (-0.342, 0.940).
    float r = 20 * engine::Quat::kDeg2Rad;
    EXPECT_NEAR(v.Length(), shot->launchForce, 0.05f);
    EXPECT_NEAR(v.x / v.Length(), -std::sin(r), 1e-3f);
    EXPECT_NEAR(v.y / v.Length(), std::cos(r), 1e-3f);
    // The launch box lets go of it.
    EXPECT_NE(LaunchBox::Held(LaunchBox::kCatapult), &shot->gameObject());
}

TEST_F(FlightTest, AReleaseShootsOnlyWhilePlayingAndNotOverTheInterfaceOrTheSwapButton) {
    enum class Setup { Playing, WaitForTarget2, Pause, GameOver, OverSwitch, OverUI };
    struct Case {
        const char* name;
        Setup setup;
        bool shoots;
    };
    // Each refusal is set up alone, with everything else ready to shoot, so a failure points to
    // one condition.
    const Case cases[] = {
        {"Playing", Setup::Playing, true},        {"WaitForTarget2", Setup::WaitForTarget2, true},
        {"Pause", Setup::Pause, false},           {"GameOver", Setup::GameOver, false},
        {"OverSwitch", Setup::OverSwitch, false}, {"over the interface", Setup::OverUI, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        ball* shot = WaitReady();
        ASSERT_NE(shot, nullptr);
        float shown = LevelData::LimitAmountDisplay();
        switch (c.setup) {
            case Setup::Playing:
                break;
            case Setup::WaitForTarget2:
                GamePlay::Instance->gameStatus = GameState::WaitForTarget2;
                break;
            case Setup::Pause:
                GamePlay::Instance->gameStatus = GameState::Pause;
                break;
            case Setup::GameOver:
                GamePlay::Instance->gameStatus = GameState::GameOver;
                break;
            case Setup::OverSwitch:
                Button::OverSwitch = true;
                break;
            case Setup::OverUI: {
                // A full-screen interface panel that takes the pointer.
                GameObject* panel = GameObject::Create("Blocker", GameObject::Find("Canvas"));
                auto* rt = panel->AddComponent<engine::RectTransform>();
                // Anchors at opposite corners with no extra size stretch the panel over its whole
                // parent, so the pointer is over it wherever the shot is aimed.
                rt->anchorMin = {0, 0};
                rt->anchorMax = {1, 1};
                rt->sizeDelta = {0, 0};
                panel->AddComponent<engine::Image>()->raycastTarget = true;
                break;
            }
        }
        for (int i = 0; i < 3; ++i) driver.Aim(SceneDriver::ShotPoint(0));
        driver.Release();
        // Longer than the delay between release and launch, so a ball that has not left by now was
        // refused and is not merely waiting.
        driver.Wait(0.3f);
        EXPECT_EQ(shot->launched, c.shoots);
        EXPECT_EQ(LevelData::LimitAmountDisplay(), c.shoots ? shown - 1 : shown);
        // Cleared inside the loop as well, because the next case, over the interface, would
        // otherwise be refused for the wrong reason.
        Button::OverSwitch = false;
    }
}

TEST_F(FlightTest, WithAPredictionTheBallStopsWithinAUnitOfTheSlotAndPopsWaterOnTheWay) {
    StartLevelFile(FixtureLevel("water"));
    ball* shot = WaitReady();
    ASSERT_NE(shot, nullptr);
    engine::Ref<GameObject> water = At(13, 6);
    GameObject* column = At(9, 6);  // the end of the stone column
    for (int i = 0; i < 3; ++i) driver.Aim(SceneDriver::ShotPoint(0));
    // Kept now because the landing clears the builder's targetBall, and the slot is still needed
    // for the checks afterwards.
    engine::Ref<GameObject> slot = Builder().targetBall;
    ASSERT_TRUE(slot);
    driver.Release();

    // It flies until the first frame in which it is within 10.05 of the slot (the launcher's
    // balls fly at the camera's depth, 10 in front of the board).
    float lastDistance = 1e9f;
    // The distance is taken before each frame, so after the loop it belongs to the last position
    // from which the ball flew on. The 120 frames keep a ball that never stops from hanging the
    // test.
    for (int i = 0; i < 120 && shot->stopedBall == false && shot->findMesh == false; ++i) {
        if (shot->setTarget)
            lastDistance = Vec3::Distance(shot->transform().position(), slot->transform().position());
        Frame();
    }
    // The distance includes the 10 units of depth: one unit aside in the plane gives sqrt(100 +
    // 1), about 10.05. A smaller value here would mean that the ball had been near enough and
    // still had not stopped.
    EXPECT_GE(lastDistance, ball::kNearTarget);
    EXPECT_TRUE(!water || water->layer() == 0) << "the water ball on the way is popped and the shot flies on";

    ASSERT_TRUE(driver.Settle());
    EXPECT_FALSE(water);
    EXPECT_EQ(slot->GetComponent<Grid>()->busy.Get(), &shot->gameObject());
    Vec3 at = shot->transform().position();
    EXPECT_NEAR(Vec2::Distance(at.xy(), slot->transform().position().xy()), 0, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    EXPECT_EQ(shot->gameObject().layer(), 9);
    EXPECT_FALSE(shot->enabled());
    EXPECT_EQ(shot->transform().parent(), &GameObject::Find("-Ball")->transform());
    // A resting ball takes no part in the physics: its body is gone and its collider is off.
    EXPECT_EQ(shot->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_FALSE(shot->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_EQ(Builder().CreatedBalls.back().Get(), shot);
    EXPECT_FALSE(mainscript::Instance->checkBall) << "handed to the colour match";
    // A finished landing clears the prediction, so it is not left over for the next shot.
    EXPECT_EQ(Builder().targetBall.Get(), nullptr);
    EXPECT_FALSE(Builder().prevScanMesh);
    // Linked both ways with the ball it landed beside.
    auto has = [](ball* b, GameObject* o) {
        for (auto& r : b->nearBalls)
            if (r.Get() == o) return true;
        return false;
    };
    EXPECT_TRUE(has(shot, column));
    EXPECT_TRUE(has(column->GetComponent<ball>(), &shot->gameObject()));
    // The grid's x holds the row number, not a horizontal position.
    EXPECT_EQ(shot->row, slot->GetComponent<Grid>()->x);
}

TEST_F(FlightTest, SideWallsReturnTheBallAtFullSpeedAndReAimItAtAPredictedSlot) {
    for (bool predicted : {false, true}) {
        SCOPED_TRACE(predicted ? "predicted slot" : "no prediction");
        Restart("empty");
        ball* shot = WaitReady();
        ASSERT_NE(shot, nullptr);
        driver.Shoot(-65);
        while (!shot->setTarget) Frame();
        // A slot set after the aim: the ball does not stop near it, only the wall re-aims it.
        if (predicted) shot->TakePrediction(&Slot(0, 0)->gameObject());
        // The x at which the ball has to turn: half the map's width plus a quarter of a box.
        float face = Builder().box_width * 0.25f + Builder().map_width * 0.5f;
        Vec2 before = Velocity(shot);
        // A shot that did not start to the right would skip the loop below, and no bounce would be
        // seen.
        ASSERT_GT(before.x, 0);
        int frames = 0;
        // Ends in the first frame in which the ball no longer moves right, so the velocity read
        // next is the one straight after the wall.
        while (Velocity(shot).x > 0 && frames++ < 120) {
            EXPECT_LT(shot->transform().position().x, face);
            Frame();
        }
        Vec2 after = Velocity(shot);
        EXPECT_NEAR(after.Length(), shot->launchForce, 0.05f);
        // The flag is expected only for the re-aimed ball; a plain bounce leaves it off.
        EXPECT_EQ(shot->activeVelocity, predicted);
        if (predicted) {
            Vec2 toSlot = (SlotPos(0, 0) - shot->transform().position().xy()).Normalized();
            EXPECT_NEAR(after.x / after.Length(), toSlot.x, 0.02f);
            EXPECT_NEAR(after.y / after.Length(), toSlot.y, 0.02f);
        } else {
            // A plain bounce is a mirror: at -65 degrees the direction (0.906, 0.423) becomes
            // (-0.906, 0.423).
            EXPECT_NEAR(after.x, -before.x, 0.05f);
            EXPECT_NEAR(after.y, before.y, 0.05f);
        }
        // Without balls on the board the top border stops it, in the top row.
        ASSERT_TRUE(driver.Settle());
        // The slot reads as "row,column". With a prediction both parts are known; without one only
        // the row is, so the first two characters are compared. The comma matters: "10,3" starts
        // with "10" and does not pass for row 0.
        std::string at = SlotOf(&shot->gameObject());
        if (predicted)
            EXPECT_EQ(at, "0,0");
        else
            EXPECT_EQ(at.substr(0, 2), "0,");
    }
}

TEST_F(FlightTest, OnlyAFireBallIsRemovedOutsideTheBoardsBand) {
    StartLevelFile(FixtureLevel("empty"));
    struct Case {
        float y;
        bool fire, removed;
    };
    // An ordinary ball at height 6 shows that the place alone removes nothing, and a fire ball at
    // 0 that fire alone does not either. The heights 6 and -10.5 try both ends of the band.
    for (const Case& c :
         {Case{6, false, false}, Case{6, true, true}, Case{-10.5f, true, true}, Case{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.y << (c.fire ? " fire" : ""));
        GameObject* o = Builder().createBall(0, 0, 0, 3, true, 1);
        ASSERT_NE(o, nullptr);
        // The Ref is what can be asked afterwards; the raw pointer would dangle once the ball is
        // removed.
        engine::Ref<GameObject> ref = o;
        o->GetComponent<ball>()->fireBall = c.fire;
        o->transform().SetPosition({0, c.y, -10});
        Frame(15);  // its pop takes 0.2 s
        EXPECT_EQ(!ref, c.removed);
    }
}

TEST_F(FlightTest, ABlackHoleSwallowsAShotThatTouchesItWhilePlaying) {
    struct Case {
        GameState state;
        bool swallowed;
    };
    for (Case c : {Case{GameState::Playing, true}, Case{GameState::WaitForTarget2, false}}) {
        SCOPED_TRACE(c.swallowed ? "playing" : "waiting for the target");
        Restart("redblue");
        // The column above the cannon is worked out from slot positions, so the board must have
        // stopped moving first.
        WaitBoardStill();
        ASSERT_NE(WaitReady(), nullptr);
        GamePlay::Instance->SetGameStatus(c.state);
        // The ball of the first row straight above the cannon is a black hole.
        Vec2 head = ShootFx::instance->cannon_head->transform().position().xy();
        // Takes the cannon's x at the height of row 0; the second part of the nearest slot is its
        // column.
        int column = NearestSlot({head.x, SlotPos(0, 0).y}).second;
        engine::Ref<GameObject> hole = At(0, column);
        ASSERT_TRUE(hole);
        // Only the tag changes, so the same coloured ball serves both cases and differs from its
        // neighbours in nothing else.
        hole->tag = "black_hole";
        engine::Ref<ball> shot = Launch();
        driver.Shoot(0);
        while (shot && !shot->setTarget) Frame();
        // Flying at the ball itself rather than at a slot predicted beside it.
        shot->TakePrediction(nullptr);
        // The line above cleared the ball's own prediction and this clears the builder's. With
        // either left, the shot could be sent to a slot before it touches the hole.
        Builder().targetBall = nullptr;
        // Clips are sampled every frame, because a short sound may have ended by the time the loop
        // does.
        bool heard = false;
        for (int i = 0; i < 120 && shot && shot->setTarget; ++i) {
            Frame();
            auto clips = engine::Audio::PlayingClips();
            heard |= std::find(clips.begin(), clips.end(), "black_hole") != clips.end();
        }
        // A swallowed ball still exists while it pops, so its destroyed flag can be read here; it
        // is gone after the wait below.
        ASSERT_TRUE(shot);
        EXPECT_EQ(heard, c.swallowed);
        EXPECT_EQ(shot->destroyed, c.swallowed);
        driver.Wait(0.4f);
        EXPECT_EQ(!shot, c.swallowed) << "popped and gone";
        EXPECT_TRUE(hole && hole->layer() == 9 && Slot(0, column)->busy.Get() == hole.Get())
            << "the hole stays";
    }
}

}  // namespace
