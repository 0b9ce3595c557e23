#include <cmath>

#include "level/MeshRegister.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Quat.h"
#include "platform/render/SpriteRenderer.h"
#include "shooter/DrawLine.h"
#include "shooter/LinePoint.h"
#include "shooter/ShootFx.h"
#include "support/ShotSceneTest.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class AimTest : public gametest::ShotSceneTest {
protected:
    static GameObject& Head() { return *ShootFx::instance->cannon_head; }
    static float HeadAngle() { return Head().transform().rotation().ZDegrees(); }
    static bool Shown(GameObject* dot) {
        auto* sr = dot->GetComponent<engine::SpriteRenderer>();
        return dot->activeInHierarchy() && sr && sr->enabled();
    }
    static int ShownCount(const std::vector<engine::Ref<GameObject>>& row) {
        int n = 0;
        for (auto& d : row) n += Shown(d.Get());
        return n;
    }
    static Vec2 Pos(GameObject* o) { return o->transform().position().xy(); }
    static void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }
};

TEST_F(AimTest, TheCannonTurnsTowardsThePointerAndNoFurtherThanSixtyFiveDegrees) {
    StartLevelFile(FixtureLevel("empty"));
    Vec2 head = Pos(&Head());
    struct Case {
        Vec2 offset;  // pointer, from the head
        float angle;
    };
    const Case cases[] = {
        {{0, 4}, 0},          {{-2, 2}, 45}, {{2, 2 * std::sqrt(3.f)}, -30},
        {{-3.3f, 0.3f}, 65},   // far left, barely above the cannon
        {{2.1f, 0.05f}, -65},  // far right
        {{-3, -0.8f}, 65},     // below on the left (above the booster buttons) still turns left
        {{0, -1}, -65},        // straight down wraps to the right-hand limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        driver.Aim(head + c.offset);
        EXPECT_NEAR(HeadAngle(), c.angle, 1e-3f);
        // The aim point rides on the head, 5 units ahead of it.
        Vec2 aim = Pos(DrawLine::Instance->MousePoint.Get());
        float r = c.angle * engine::Quat::kDeg2Rad;
        ExpectNear(aim, head + Vec2{-std::sin(r), std::cos(r)} * 5.f);
    }
    EXPECT_TRUE(ShootFx::instance->ReadyShoot());
    driver.Release();
    EXPECT_FALSE(ShootFx::instance->ReadyShoot());
}

TEST_F(AimTest, DotsRunToTheSideWallAndOnAtTheMirroredAngle) {
    StartLevelFile(FixtureLevel("empty"));
    ASSERT_NE(WaitReady(), nullptr);
    // The walls stand just outside the board: the inner face a quarter slot beyond its edge.
    GameObject* wall = GameObject::Find("Shooter/WallRight");
    ASSERT_NE(wall, nullptr);
    float face = Builder().box_width * 0.25f + Builder().map_width * 0.5f;
    EXPECT_NEAR(wall->transform().position().x - 0.12f, face, 1e-4f);

    driver.Aim(SceneDriver::ShotPoint(-90));  // clamped to -65
    DrawLine& preview = *DrawLine::Instance;
    Vec2 w0 = DrawLine::waypoints[0];
    float r = -65 * engine::Quat::kDeg2Rad;
    Vec2 d{-std::sin(r), std::cos(r)};
    float toWall = (face - w0.x) / d.x;
    ExpectNear(DrawLine::waypoints[1], w0 + d * toWall);

    // First row: a dot every 1/3.5 units up to the wall (0 to 7 here), the rest hidden; the last
    // one placed has no next dot to crawl to and is not shown either.
    int expected = 0;
    while (static_cast<float>(expected) * DrawLine::kDotStep < toWall) ++expected;
    EXPECT_EQ(expected, 8);
    for (int i = 0; i < DrawLine::kDots; ++i) {
        SCOPED_TRACE(i);
        GameObject* dot = preview.pointers[static_cast<size_t>(i)].Get();
        EXPECT_EQ(dot->name, "Pointer_" + std::to_string(i));
        EXPECT_EQ(Shown(dot), i < expected - 1);
        if (i < expected) ExpectNear(Pos(dot), w0 + d * (static_cast<float>(i) * DrawLine::kDotStep), 0.03f);
    }
    // Second row: three dots from the wall point, going back up and to the left.
    Vec2 m{-d.x, d.y};
    EXPECT_EQ(ShownCount(preview.pointers2), 2);
    for (int i = 0; i < DrawLine::kDots2; ++i) {
        GameObject* dot = preview.pointers2[static_cast<size_t>(i)].Get();
        ExpectNear(Pos(dot), DrawLine::waypoints[1] + m * (static_cast<float>(i) * DrawLine::kDotStep),
                   0.03f);
    }
    // Nothing met: no prediction, the marker out of sight, the dots in the launch ball's colour.
    EXPECT_EQ(preview.positionScanBall, -1);
    EXPECT_EQ(Builder().targetBall.Get(), nullptr);
    EXPECT_LT(Builder().ballGPS->transform().position().y, -900);
    EXPECT_EQ(preview.pointers[2]->GetComponent<engine::SpriteRenderer>()->sprite,
              Launch()->GetComponent<engine::SpriteRenderer>()->sprite);

    driver.Release();
    driver.Frame();
    EXPECT_EQ(ShownCount(preview.pointers) + ShownCount(preview.pointers2), 0);
}

TEST_F(AimTest, ThePreviewStopsAtTheFirstBallPastWaterAndPredictsAFreeSlotBesideIt) {
    StartLevelFile(FixtureLevel("water"));
    ball* shot = WaitReady();
    ASSERT_NE(shot, nullptr);
    GameObject* water = At(13, 6);
    GameObject* column = At(9, 6);  // the end of the stone column
    ASSERT_EQ(water->tag, "water");
    driver.Aim(SceneDriver::ShotPoint(0));
    DrawLine& preview = *DrawLine::Instance;

    // The dots cross the water ball and stop at the end of the stone column.
    ASSERT_GE(preview.positionScanBall, 2);
    EXPECT_EQ(preview.positionScanRow, 1);
    GameObject* met = preview.pointers[static_cast<size_t>(preview.positionScanBall)].Get();
    float reach = LinePoint::kDefaultRadius + 0.25f;
    EXPECT_LT(Vec2::Distance(Pos(met), Pos(column)), reach);
    EXPECT_GT(Pos(met).y, Pos(water).y);
    for (int i = 0; i < DrawLine::kDots; ++i) {
        GameObject* dot = preview.pointers[static_cast<size_t>(i)].Get();
        if (i != preview.positionScanBall) {
            EXPECT_EQ(Shown(dot), i < preview.positionScanBall) << i;
        }
    }

    // The predicted slot is free, beside the column's end, and the marker shows the launch ball on it.
    GameObject* slot = Builder().targetBall.Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->GetComponent<Grid>()->busy);
    EXPECT_NEAR(Vec2::Distance(Pos(slot), Pos(column)), Builder().box_width, 1e-3f);
    GameObject& marker = *Builder().ballGPS;
    ExpectNear(Pos(&marker), Pos(slot));
    EXPECT_EQ(marker.GetComponent<engine::SpriteRenderer>()->sprite,
              shot->GetComponent<engine::SpriteRenderer>()->sprite);
    EXPECT_TRUE(shot->stopBallNearTarget);
}

TEST_F(AimTest, TheNextBallNeverStopsThePreviewButABoardBallThereDoes) {
    for (bool boardBall : {false, true}) {
        SCOPED_TRACE(boardBall ? "board ball" : "next ball");
        Restart("empty");
        ASSERT_NE(WaitReady(), nullptr);
        WaitBoardStill();
        // On the straight-up path, a few dots ahead.
        auto [row, col] = NearestSlot(DrawLine::waypoints[0] + Vec2{0, 2});
        Vec2 spot = SlotPos(row, col);
        if (boardBall) {
            Place(row, col, 1);
        } else {
            GameObject* next = LaunchBox::Held(LaunchBox::kSecond);
            ASSERT_NE(next, nullptr);
            next->transform().SetPosition({spot.x, spot.y, -10});
        }
        driver.Aim(SceneDriver::ShotPoint(0));
        DrawLine& preview = *DrawLine::Instance;
        if (boardBall) {
            ASSERT_GE(preview.positionScanBall, 2);
            EXPECT_LT(Vec2::Distance(
                          Pos(preview.pointers[static_cast<size_t>(preview.positionScanBall)].Get()), spot),
                      0.5f);
            EXPECT_NE(Builder().targetBall.Get(), nullptr);
        } else {
            EXPECT_EQ(preview.positionScanBall, -1);
            EXPECT_EQ(ShownCount(preview.pointers), DrawLine::kDots - 1);
            EXPECT_EQ(Builder().targetBall.Get(), nullptr);
        }
        driver.Release();
    }
}

TEST_F(AimTest, APressOnTheSwapButtonNeitherAimsNorShoots) {
    StartLevelFile(FixtureLevel("empty"));
    ball* current = WaitReady();
    ASSERT_NE(current, nullptr);
    float angle = HeadAngle();
    ASSERT_TRUE(driver.Swap());
    EXPECT_FALSE(ShootFx::instance->ReadyShoot());
    EXPECT_EQ(HeadAngle(), angle);
    EXPECT_EQ(ShownCount(DrawLine::Instance->pointers), 0);
    driver.Wait(0.3f);
    EXPECT_FALSE(current->launched);
}

TEST_F(AimTest, AQuickTapAimsAtTheTapAndShootsThere) {
    StartLevelFile(FixtureLevel("redblue"));
    WaitBoardStill();
    ASSERT_NE(WaitReady(), nullptr);
    // An earlier aim to the left, then a tap far to the right within one frame.
    driver.Aim(SceneDriver::ShotPoint(40));
    driver.Release();
    ASSERT_TRUE(driver.Settle(6));
    ball* shot = WaitReady();
    ASSERT_NE(shot, nullptr);
    float fromX = shot->transform().position().x;
    driver.Tap(SceneDriver::ShotPoint(-30));
    EXPECT_NEAR(HeadAngle(), -30, 0.5f);
    driver.Wait(0.25f);
    ASSERT_TRUE(shot->launched);
    EXPECT_GT(shot->transform().position().x, fromX + 0.2f);
    // The ball may pop once it lands: follow it by reference until it takes its slot.
    engine::Ref<ball> landed = shot;
    for (int i = 0; i < 360 && landed && !landed->busyMesh; ++i) Frame();
    ASSERT_TRUE(landed);
    // The ball stopped where the tap's own prediction said, not at the earlier aim's slot.
    GameObject* slot = landed->busyMesh.Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_GT(slot->transform().position().x, fromX);
}

TEST_F(AimTest, TheCannonBodyTurnsBackHalfASecondAfterAShot) {
    StartLevelFile(FixtureLevel("empty"));
    ASSERT_NE(WaitReady(), nullptr);
    GameObject& body = *ShootFx::instance->cannon_animator;
    // As a recoil would leave it.
    body.transform().SetLocalRotation(engine::Quat::Euler(0, 0, 12));
    ASSERT_TRUE(driver.Shoot(25));
    driver.Wait(0.45f);
    EXPECT_NEAR(body.transform().localRotation().ZDegrees(), 12, 1e-3f);
    driver.Wait(0.05f);
    EXPECT_EQ(body.transform().localRotation(), engine::Quat::Identity());
}

TEST_F(AimTest, ACancelledShootKeepsTheAimForHalfASecond) {
    StartLevelFile(FixtureLevel("empty"));
    ASSERT_NE(WaitReady(), nullptr);
    ShootFx& fx = *ShootFx::instance;
    auto& thrower = *fx.fox;
    GameObject& body = *fx.cannon_animator;
    for (float after : {0.2f, 0.55f}) {
        SCOPED_TRACE(after);
        ASSERT_NE(WaitReady(), nullptr);
        body.transform().SetLocalRotation(engine::Quat::Euler(0, 0, 12));
        fx.gameObject().SendMessage("CancelShoot");
        driver.Wait(after - 5 * kFrame);
        for (int i = 0; i < 5; ++i) driver.Aim(SceneDriver::ShotPoint(-15));
        driver.Release();
        bool cancelled = after < 0.5f;
        // A cancelled release neither throws nor ends the aim nor turns the cannon back.
        EXPECT_EQ(thrower.CurrentAnimation(), cancelled ? "Idel" : "Throw");
        EXPECT_EQ(fx.ReadyShoot(), cancelled);
        driver.Wait(0.6f);
        EXPECT_EQ(body.transform().localRotation() == engine::Quat::Identity(), !cancelled);
        if (cancelled) {
            // The next release, once the half second is over, shoots as usual.
            ASSERT_NE(WaitReady(), nullptr);
            driver.Aim(SceneDriver::ShotPoint(-15));
            driver.Release();
            EXPECT_EQ(thrower.CurrentAnimation(), "Throw");
            EXPECT_FALSE(fx.ReadyShoot());
        }
        ASSERT_TRUE(driver.Settle(6));
    }
}

}  // namespace
