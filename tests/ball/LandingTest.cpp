/*
 * Stops balls at chosen places and checks which slot they take, how neighbour lists are linked,
 * which balls anchor the board and how the board wobbles. StopNextTo skips the flight: it moves
 * the launcher's ball beside another one and calls StopBall, so the outcome depends on the layout
 * and on Builder().targetBall. That slot wins when it is set; otherwise the surroundings of the
 * touched ball decide. Tests which need a prediction therefore set it before they call StopNextTo.
 * Neighbour lists include the ball itself, which is why the expected sizes are one higher than the
 * number of neighbours.
 */
#include <algorithm>
#include <set>

#include "level/BallMeshRegister.h"
#include "level/MeshRegister.h"
#include "play/mainscript.h"
#include "support/ShotSceneTest.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class LandingTest : public gametest::ShotSceneTest {
protected:
    // Stones: a kind no shot has, so that no landing here makes a match.
    static constexpr int kStone = 20;
    // A shot ball stopped next to `touched`, as a contact would stop it.
    ball* StopNextTo(GameObject* touched, Vec2 offset = {0, -0.4f}) {
        ball* b = WaitReady();
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and null goes back to the caller.
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        GameObject* o = &b->gameObject();
        // No release took place, so the flags are set by hand to those of a ball in flight: no
        // longer waiting, and under way.
        b->ballShoot = false;
        b->setTarget = true;
        // With the default offset the ball stops 0.4 below the touched one. Without a touched ball
        // it stops at the origin.
        Vec2 at = touched ? touched->transform().position().xy() + offset : Vec2{0, 0};
        // Shot balls fly 10 in front of the board, so the stop starts from that depth.
        o->transform().SetPosition({at.x, at.y, -10});
        b->StopBall(true, touched);
        Frame(3);
        return b;
    }
    // Compares addresses, so an empty Ref in the list matches no real object.
    static bool Lists(ball* b, const GameObject* o) {
        return std::any_of(b->nearBalls.begin(), b->nearBalls.end(), [o](auto& r) { return r.Get() == o; });
    }
};

struct Cell {
    int r, c;
};

// The first two cases differ in one cell. With (5, 5) taken the ball goes to (4, 4) beside; with
// (5, 6) taken instead, (4, 4) is passed over although it is free, and the ball goes to (5, 5)
// below. The cases marked "nearest" have no fixed answer, so the test searches the board for it.
TEST_F(LandingTest, WithoutAPredictionTheSlotComesFromBesideTheTouchedBall) {
    struct Case {
        const char* name;
        Cell touched;
        std::vector<Cell> busy;
        const char* lands;
    };
    // Even row 4: neighbours (3,4) (3,5) above, (4,4) (4,6) beside, (5,4) (5,5) below.
    // Odd row 5: neighbours (4,5) (4,6) above, (5,4) (5,6) beside, (6,5) (6,6) below.
    const Case cases[] = {
        {"the one free slot beside", {4, 5}, {{4, 6}, {5, 4}, {5, 5}}, "4,4"},
        {"beside is refused when the cell across is taken", {4, 5}, {{4, 6}, {5, 4}, {5, 6}}, "5,5"},
        {"the other side, across above", {4, 5}, {{4, 4}, {5, 5}, {3, 4}}, "5,4"},
        {"the two slots above are never taken", {4, 5}, {{4, 4}, {4, 6}, {5, 4}, {5, 5}}, "nearest"},
        {"all refused: the slot below and to the left", {5, 5}, {{6, 5}, {6, 6}, {4, 6}, {4, 4}}, "6,4"},
        {"nothing below the last row", {70, 5}, {{70, 4}, {70, 6}}, "nearest"},
        {"nothing left of the first column", {7, 0}, {{6, 1}, {7, 1}, {8, 0}, {8, 1}}, "nearest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        GameObject* touched = Place(c.touched.r, c.touched.c, kStone);
        for (const Cell& b : c.busy) Place(b.r, b.c, kStone);
        // Counted after the stones are placed, so the single ball added later is the shot.
        size_t before = Builder().CreatedBalls.size();
        ball* shot = StopNextTo(touched);
        ASSERT_NE(shot, nullptr);
        std::string expected = c.lands;
        if (expected == "nearest") {
            // When the rules leave nothing, the ball never hangs where it stopped: it takes the
            // free slot nearest to it that has a ball beside it.
            Vec2 stop = touched->transform().position().xy() + Vec2{0, -0.4f};  // where StopNextTo put it
            float best = 1e9f;
            // The bound is inclusive: the row numbered creatorBall::rows is searched too.
            for (int r = 0; r <= creatorBall::rows; ++r)
                for (int col = 0; col < creatorBall::columns; ++col) {
                    const Cell n{r, col};
                    Grid* g = Slot(n.r, n.c);
                    // The shot has already landed when this search runs, so its own slot is busy
                    // with itself. Skipping that slot as taken would rule out the very answer
                    // being looked for.
                    if (g->busy.Get() && g->busy.Get() != &shot->gameObject()) continue;
                    if (!shot->SlotSupported(Builder(), *g)) continue;
                    float d = Vec2::Distance(g->transform().position().xy(), stop);
                    // Strictly smaller, so of two slots at the same distance the first in row
                    // order is kept.
                    if (d < best) {
                        best = d;
                        expected = std::to_string(n.r) + "," + std::to_string(n.c);
                    }
                }
        }
        EXPECT_EQ(SlotOf(&shot->gameObject()), expected);
        EXPECT_FALSE(shot->enabled());
        // One more than before: the landing puts the ball on the builder's list exactly once.
        EXPECT_EQ(Builder().CreatedBalls.size(), before + 1);
    }
}

TEST_F(LandingTest, APredictedSlotIsTakenWhateverWasTouched) {
    StartLevelFile(FixtureLevel("empty"));
    GameObject* touched = Place(4, 5, kStone);
    // A neighbour there, so that the landed ball is not left alone (it would fall).
    Place(10, 3, kStone);
    // Six rows below the touched ball at (4, 5), so landing here can only come from the
    // prediction.
    Builder().targetBall = &Slot(10, 2)->gameObject();
    ball* shot = StopNextTo(touched);
    EXPECT_EQ(SlotOf(&shot->gameObject()), "10,2");
    Vec2 at = shot->transform().position().xy();
    EXPECT_NEAR(Vec2::Distance(at, SlotPos(10, 2)), 0, 1e-4f);
    EXPECT_EQ(shot->row, 10);
}

TEST_F(LandingTest, NeighbourListsHoldTheSixTouchingBallsAndNeverMoreThanEight) {
    StartLevelFile(FixtureLevel("full"));
    // Inner balls of a full board: themselves first, then the six around them.
    for (Cell cell : {Cell{3, 4}, Cell{6, 7}}) {
        ball* b = At(cell.r, cell.c)->GetComponent<ball>();
        b->connectNearBalls();
        ASSERT_EQ(b->nearBalls.size(), 7u);
        EXPECT_EQ(b->countNEarBalls, 7);
        EXPECT_EQ(b->nearBalls.front().Get(), &b->gameObject());
        // A size of seven alone would also fit a list with one ball twice and another left out;
        // the set rules that out.
        std::set<GameObject*> distinct;
        for (auto& r : b->nearBalls) {
            distinct.insert(r.Get());
            // Distances are measured in box widths: 0 for the ball itself and 1 for each of the
            // six around it.
            EXPECT_NEAR(Vec2::Distance(r->transform().position().xy(), b->transform().position().xy()) /
                            Builder().box_width,
                        r.Get() == &b->gameObject() ? 0 : 1, 1e-3f);
        }
        EXPECT_EQ(distinct.size(), 7u);
    }
    // A wider search finds more, but the list stops at eight.
    BallMeshRegister::instance->radiusSearch = 0.9f;
    ball* wide = At(6, 5)->GetComponent<ball>();
    wide->connectNearBalls();
    EXPECT_EQ(wide->nearBalls.size(), 8u);
    EXPECT_EQ(wide->countNEarBalls, 8);
}

TEST_F(LandingTest, ALandedBallIsLinkedBackUnlessTheNeighboursListIsFull) {
    StartLevelFile(FixtureLevel("empty"));
    ball* left = Place(4, 4, kStone)->GetComponent<ball>();
    ball* right = Place(4, 6, kStone)->GetComponent<ball>();
    // Each lists only itself (a lone ball that searched would fall).
    for (ball* b : {left, right}) {
        b->nearBalls = {&b->gameObject()};
        b->countNEarBalls = 1;
    }
    // The right ball already lists eight.
    for (int i = 0; i < 7; ++i) right->nearBalls.emplace_back(Place(20, i, kStone));
    // The count is a field of its own beside the list, so a list filled by hand needs it set to
    // match: the ball itself and seven others make 8.
    right->countNEarBalls = 8;
    // The slot lies between (4, 4) and (4, 6), so the landed ball touches both and has to deal
    // with one open list and one full one.
    Builder().targetBall = &Slot(4, 5)->gameObject();
    ball* shot = StopNextTo(At(4, 4), {0.3f, -0.3f});
    Frame(2);
    ASSERT_EQ(SlotOf(&shot->gameObject()), "4,5");
    EXPECT_TRUE(Lists(shot, &left->gameObject()));
    EXPECT_TRUE(Lists(shot, &right->gameObject()));
    EXPECT_TRUE(Lists(left, &shot->gameObject()));
    EXPECT_EQ(left->countNEarBalls, 2);
    // The link stays one-sided here: the shot lists the right ball, but the full list neither
    // grows nor gives up an entry. The left list had room and went from 1 to 2.
    EXPECT_FALSE(Lists(right, &shot->gameObject()));
    EXPECT_EQ(right->nearBalls.size(), 8u);
}

TEST_F(LandingTest, BallsJustBelowTheLineAnchorTheBoardAndALoneBallElsewhereFalls) {
    StartLevel(1);
    Frame(15);  // the registration waits 0.2 s
    auto& anchors = mainscript::Instance->topBorderBalls;
    for (int c = 0; c < 11; ++c) {
        SCOPED_TRACE(c);
        ball* top = At(0, c)->GetComponent<ball>();
        ball* second = At(1, c)->GetComponent<ball>();
        EXPECT_TRUE(top->isTopBorder);
        // Counts instead of searching, so that a ball registered twice fails as well.
        EXPECT_EQ(std::count_if(anchors.begin(), anchors.end(), [top](auto& r) { return r.Get() == top; }),
                  1);
        EXPECT_FALSE(second->isTopBorder);
    }
    // Together with the check of each column, eleven in all means that no ball outside the top row
    // is an anchor.
    EXPECT_EQ(anchors.size(), 11u);

    // A ball with no neighbour: near the line it anchors, far below it is cut loose.
    ball* lone = Place(20, 5, kStone)->GetComponent<ball>();
    // Cleared by hand, so that finding it true afterwards shows that connectNearBalls raised it
    // for the lone ball.
    Builder().topBorderBall = false;
    lone->connectNearBalls();
    EXPECT_EQ(lone->nearBalls.size(), 1u);
    EXPECT_FALSE(lone->isTopBorder);
    EXPECT_TRUE(Builder().topBorderBall);
}

TEST_F(LandingTest, TheWobblePushesTheSurroundingBallsAwayAndPutsThemBack) {
    struct Case {
        const char* level;
        Cell touched, lands;
    };
    for (const Case& c : {Case{"redblue", {0, 5}, {1, 5}}, Case{"full", {11, 4}, {12, 4}}}) {
        SCOPED_TRACE(c.level);
        Restart(c.level);
        // Taken before the shot lands, so it holds the balls of the board with their resting
        // places and not the shot itself.
        std::vector<std::pair<engine::Ref<GameObject>, engine::Vec3>> board;
        for (auto& r : Builder().CreatedBalls)
            board.emplace_back(&r->gameObject(), r->transform().localPosition());
        GameObject* near = At(c.touched.r, c.touched.c);
        float nearY = near->transform().position().y;
        Builder().targetBall = &Slot(c.lands.r, c.lands.c)->gameObject();
        ball* shot = StopNextTo(near);
        ASSERT_NE(shot, nullptr);
        // The largest distance of each ball over the 30 frames. The balls come back, so one look
        // at the end could miss the movement altogether.
        std::vector<float> moved(board.size(), 0);
        float nearUp = 0;
        for (int f = 0; f < 30; ++f) {
            for (size_t i = 0; i < board.size(); ++i)
                moved[i] = std::max(
                    moved[i],
                    engine::Vec3::Distance(board[i].first->transform().localPosition(), board[i].second));
            nearUp = std::max(nearUp, near->transform().position().y - nearY);
            Frame();
        }
        // The threshold of 1e-4 keeps rounding noise from counting as a push.
        size_t count =
            static_cast<size_t>(std::count_if(moved.begin(), moved.end(), [](float m) { return m > 1e-4f; }));
        EXPECT_GT(count, 0u);
        // The wobble reaches at most 50 balls, however large the board is; on a smaller board all
        // of them move.
        EXPECT_LE(count, 50u);
        if (board.size() < 50) {
            EXPECT_EQ(count, board.size());
            // The ball it landed under is pushed straight up, a fraction of a slot.
            EXPECT_GT(nearUp, 0.1f);
            EXPECT_LT(nearUp, Builder().box_width);
        }
        Frame(60);
        // Compared exactly, not within a tolerance: each ball has to return to its stored place,
        // or small errors would add up over many landings.
        for (auto& [o, start] : board) EXPECT_EQ(o->transform().localPosition(), start);
        EXPECT_FALSE(near->GetComponent<ball>()->animStarted);
        EXPECT_NEAR(engine::Vec2::Distance(shot->transform().position().xy(), SlotPos(c.lands.r, c.lands.c)),
                    0, 1e-4f);
    }
}

}  // namespace
