#include <cmath>

#include "level/BallMeshRegister.h"
#include "platform/device/Screen.h"
#include "shooter/bouncer.h"
#include "support/PlaySceneTest.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class ScrollingTest : public gametest::PlaySceneTest {
protected:
    static GameObject& Board() { return *GameObject::Find("-Meshes"); }
    static float BoardY() { return Board().transform().position().y; }
    // The start-up glides are over after about 3 s.
    void Settle() { Wait(3.5f); }
    // The lowest ball's height on screen.
    static float LowestBallY() {
        float y = 1e9f;
        for (auto& r : Builder().CreatedBalls) {
            if (ball* b = ball::Of(r)) y = std::min(y, b->transform().position().y);
        }
        return y;
    }
    static std::string Rows(int n) {
        std::string s;
        for (int r = 0; r < n; ++r) s += r % 2 ? "3 1 3 1 3 1 3 1 3 1 3\n" : "1 3 1 3 1 3 1 3 1 3 1\n";
        return s;
    }
};

TEST_F(ScrollingTest, TheLowestRowKeepsItsPlaceAboveTheLauncherWhateverTheBoardsHeight) {
    float lowest[2];
    for (int i = 0; i < 2; ++i) {
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({.rows = Rows(i == 0 ? 5 : 12)});
        Settle();
        lowest[i] = LowestBallY();
    }
    // Each row scrolls the board by the ball scale, which differs from the row height by a hair.
    float drift = 7 * std::abs(BallMeshRegister::instance->scaleBall - Builder().box_height);
    EXPECT_NEAR(lowest[0], lowest[1], drift + 0.01f);
    EXPECT_GT(lowest[0], -3.23f + 1);
}

TEST_F(ScrollingTest, AnEmptyBoardGoesToItsFloorBelowTheLimitLine) {
    for (float limit : {1.4f, -2.f}) {
        SCOPED_TRACE(limit);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({});
        Builder().limitLine = limit;
        driver.Key(engine::KeyCode::D);
        Builder().MoveLevelDown();
        Settle();
        EXPECT_FLOAT_EQ(BoardY(), limit - 6.33f);
    }
}

TEST_F(ScrollingTest, AGlideTakesAboutOnePointEightSecondsWhateverItsLengthAndStopsAt45) {
    StartSmall({});
    Settle();
    struct Case {
        float dy;
        float endY;  // relative to the start, after the ceiling
    };
    float start = BoardY();
    for (Case c : {Case{10, 10}, Case{0.5f, 0.5f}, Case{80, 45 - start}}) {
        SCOPED_TRACE(c.dy);
        Board().transform().SetPosition({0.25f, start, 0});
        engine::SequenceHandle glide =
            Builder().StartCoroutine(Builder().MoveMeshesTo({7, start + c.dy, 0}, true));
        float t0 = engine::Time::time();
        while (glide.running() && engine::Time::time() - t0 < 5) Frame();
        EXPECT_NEAR(engine::Time::time() - t0, 1.8f, 0.1f);
        // x stays where the board was; y goes where it was sent, never above 45.
        Vec3 p = Board().transform().position();
        EXPECT_FLOAT_EQ(p.x, 0.25f);
        EXPECT_NEAR(p.y, start + c.endY, 1e-4f);
    }
}

TEST_F(ScrollingTest, ALaterRequestWaitsASecondBeforeTheBoardMoves) {
    StartSmall({});
    Settle();
    Board().transform().SetPosition({0, BoardY() + 1, 0});
    float raised = BoardY();
    Builder().MoveLevelDown();
    Wait(0.95f);
    EXPECT_FLOAT_EQ(BoardY(), raised);
    Wait(3);
    EXPECT_NEAR(BoardY(), raised - 1, 1e-4f);
}

TEST_F(ScrollingTest, AWheelNeverScrolls) {
    StartLevelFile(FixtureLevel("wheel"));
    Vec3 at = Board().transform().position();
    Settle();
    engine::SequenceHandle h = Builder().StartCoroutine(Builder().MoveLevel());
    Wait(3);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(Board().transform().position().y, at.y);
    EXPECT_EQ(at.y, 1.5f);
}

TEST_F(ScrollingTest, TheScreensShapeSetsTheRowsKeptFree) {
    // k = ⌊height / width · 2.5⌋ rows: 4 on 16:9, 5 on 19.5:9, 3 on 4:3; each one more lowers
    // the board by a ball scale.
    StartSmall({.rows = Rows(12)});
    float s = BallMeshRegister::instance->scaleBall;
    engine::Screen::Set(1080, 1920, 420);
    float y4 = Builder().ScrollTargetY();
    engine::Screen::Set(1080, 2340, 420);
    EXPECT_NEAR(Builder().ScrollTargetY(), y4 - s, 1e-4f);
    engine::Screen::Set(1440, 1920, 420);
    EXPECT_NEAR(Builder().ScrollTargetY(), y4 + s, 1e-4f);
    engine::Screen::Set(1080, 1920, 420);
}

TEST_F(ScrollingTest, TheArcadeDropMovesEveryBallOneSlotDownAndAddsARow) {
    StartSmall({.rows = Rows(2)});
    Settle();
    GameObject* first = At(0, 0);
    GameObject* second = At(1, 4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    size_t before = Builder().CreatedBalls.size();
    Controller().arcadeMode = true;
    Controller().ArcadedropDownTime = 0;
    Frame();
    EXPECT_TRUE(Controller().dropingDown);
    Wait(0.5f);
    // Each ball took a slot of the next row; row 0 holds the new row, found by the scan.
    auto onSlotOfRow = [&](GameObject* b, int row) {
        for (int c = 0; c < creatorBall::columns; ++c) {
            if (engine::Vec2::Distance(b->transform().position().xy(), SlotPos(row, c)) < 0.01f) return true;
        }
        return false;
    };
    EXPECT_TRUE(onSlotOfRow(first, 1));
    EXPECT_TRUE(onSlotOfRow(second, 2));
    EXPECT_EQ(Builder().CreatedBalls.size(), before + creatorBall::columns);
    for (int c = 0; c < creatorBall::columns; ++c) {
        GameObject* b = At(0, c);
        ASSERT_NE(b, nullptr) << c;
        EXPECT_NE(b, first);
    }
    // Held play stops the drop; the next one comes 10 s after the last.
    SetState(GameState::Pause);
    Wait(10);
    EXPECT_EQ(Builder().CreatedBalls.size(), before + creatorBall::columns);
    SetState(GameState::Playing);
    Frame();
    EXPECT_EQ(Builder().CreatedBalls.size(), before + 2 * creatorBall::columns);
}

}  // namespace
