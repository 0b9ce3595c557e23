/*
 * Starts levels in a real game scene and checks the board that creatorBall builds: slot geometry,
 * ball kinds, neighbour lists, launcher colours, pooled objects and ball size. A test starts a
 * numbered level or a fixture file, then reads the live builder through squares, matrixGrid and
 * CreatedBalls. Slots and balls are linked both ways: a Grid's busy refers to the ball's object,
 * and the ball's grid refers back to the slot. Tests that alter shared state, such as the colour
 * set, the game status or the screen, do so after the level has started, so the start cannot
 * overwrite it.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/MeshRegister.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "support/GameSceneTest.h"

using engine::GameObject;

namespace {

class BoardTest : public gametest::GameSceneTest {};

TEST_F(BoardTest, SlotsAreLaidOutStaggeredAndNumberedInOrder) {
    StartLevel(1);
    creatorBall& b = Builder();
    // 1080 × 1920 with a camera of size 5 centred at x = 0: R is half of 5.625.
    float w = b.box_width;
    // The visible width is 2 · 5 · 1080 / 1920 = 5.625, so a slot is about 0.469 wide and rows lie
    // about 0.406 apart.
    EXPECT_NEAR(w, 5.625f / 2 / 6, 1e-4f);
    EXPECT_NEAR(b.box_height, w * std::sqrt(3.f) / 2, 1e-5f);
    // 71 rows of 11 slots: row indexes run from 0 to 70 inclusive, one row more than the 70 a
    // level text can fill.
    ASSERT_EQ(b.squares.size(), 781u);
    auto x = [&](int r, int c) { return b.GetSquare(r, c)->transform().position().x; };
    // Even rows run from -5.25 to 4.75 widths and odd rows from -4.75 to 5.25. Neighbouring rows
    // are thus half a slot apart, and a pair of rows taken together is centred on x = 0.
    EXPECT_NEAR(x(0, 0), -5.25f * w, 1e-4f);
    EXPECT_NEAR(x(0, 10), 4.75f * w, 1e-4f);
    EXPECT_NEAR(x(1, 0), -4.75f * w, 1e-4f);
    EXPECT_NEAR(x(1, 10), 5.25f * w, 1e-4f);
    // Names count from 1, row by row: r · 11 + c + 1, so (1, 0) is 12 and (70, 10) is 781.
    EXPECT_EQ(b.GetSquare(0, 0)->name, "Box_1");
    EXPECT_EQ(b.GetSquare(0, 10)->name, "Box_11");
    EXPECT_EQ(b.GetSquare(1, 0)->name, "Box_12");
    EXPECT_EQ(b.GetSquare(70, 10)->name, "Box_781");
    for (int r = 0; r <= 70; ++r) {
        for (int c = 0; c < 11; ++c) {
            Grid* g = b.GetSquare(r, c)->GetComponent<Grid>();
            ASSERT_EQ(b.matrixGrid[r][c].Get(), g);
            // Grid::x holds the row and Grid::y the column, the reverse of the screen axes.
            ASSERT_EQ(g->x, r);
            ASSERT_EQ(g->y, c);
        }
    }
}

TEST_F(BoardTest, EachSlotTouchesTheSixOfTheHexagonalPacking) {
    StartLevel(1);
    creatorBall& b = Builder();
    // Finds neighbours purely by position, without the game's own links. The result is in row then
    // column order, which the exact comparisons below rely on.
    auto neighbours = [&](int r, int c) {
        std::vector<std::pair<int, int>> out;
        engine::Vec3 p = b.GetSquare(r, c)->transform().position();
        for (int rr = 0; rr <= 70; ++rr)
            for (int cc = 0; cc < 11; ++cc) {
                if (rr == r && cc == c) continue;
                float d = engine::Vec3::Distance(p, b.GetSquare(rr, cc)->transform().position());
                // A diagonal step is half a width across and √3/2 widths down, which is exactly
                // one width long. The next ring of slots starts at √3 widths, so the small
                // tolerance cannot let in a wrong one.
                if (std::abs(d - b.box_width) < 1e-3f) out.push_back({rr, cc});
            }
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    // Even rows sit to the left, so column 0 has nothing at its left or diagonally left and keeps
    // three neighbours. Column 10 of an odd row is the mirror case.
    EXPECT_EQ(neighbours(2, 0), (V{{1, 0}, {2, 1}, {3, 0}}));
    EXPECT_EQ(neighbours(1, 10), (V{{0, 10}, {1, 9}, {2, 10}}));
    EXPECT_EQ(neighbours(4, 5).size(), 6u);
}

TEST_F(BoardTest, PoolAndFactorySurviveASecondSceneStart) {
    StartLevel(1);
    std::vector<GameObject*> first;
    for (auto& s : Builder().squares) first.push_back(s.Get());
    EXPECT_EQ(Builder().CreatedBalls.front()->gameObject().name, "ball_1");
    // Leaving the scene gives the slots back first.
    MeshRegister::instance->Reset();
    StartLevel(2);
    ASSERT_EQ(Builder().squares.size(), 781u);
    // Comparing pointers, not just counts, shows that the second start reuses the pooled slots
    // instead of building equal ones.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(Builder().squares[i].Get(), first[i]);
    EXPECT_EQ(Builder().GetSquare(0, 0)->name, "Box_1");
    EXPECT_EQ(Builder().CreatedBalls.front()->gameObject().name, "ball_1");
    // Counting by tag over the scene would also find a second set of slots that squares does not
    // list.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Mesh").size(), 781u);
}

TEST_F(BoardTest, ASceneLeftWithoutResetStillGetsAWholeBoard) {
    StartLevel(1);
    // Capturing begins after the first start, so the message can only come from the second one.
    engine::LogCapture log;
    StartLevel(1);
    EXPECT_EQ(Builder().squares.size(), 781u);
    EXPECT_TRUE(log.Contains("making them anew"));
}

// One expected ball: its slot, its tag, the sprite of its own renderer and its two marks. An empty
// sprite means the picture is shown by a child object instead, as for the centre ball.
struct KindCase {
    int row, col;
    const char* tag;
    const char* sprite;
    bool chain, spider;
};

TEST_F(BoardTest, KindsGetTheirTagLookAndMarks) {
    StartLevelFile(FixtureLevel("kinds"));
    creatorBall& b = Builder();
    // Goes from slot to ball through busy and gives nullptr both for a missing Grid and for a free
    // slot, so a caller has to check before using the result.
    auto ballAt = [&](int r, int c) -> GameObject* {
        Grid* g = b.matrixGrid[r][c].Get();
        return g ? g->busy.Get() : nullptr;
    };
    const KindCase cases[] = {
        {2, 0, "red", "ball_red", false, false},         {2, 2, "red", "ball_red", true, false},
        {2, 3, "yellow", "ball_yellow", false, true},    {2, 5, "centerball", "", false, false},
        {2, 6, "plus3", "ball_plus3", false, false},     {2, 7, "fire", "ball_fire", false, false},
        {2, 8, "thunder", "ball_thunder", false, false}, {2, 9, "largekey", "ball_largekey", false, false},
        {2, 10, "stone", "ball_stone", false, false},    {4, 0, "blue", "ball_blue", false, false},
        {4, 1, "blue", "ball_blue", false, false},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.row) + "," + std::to_string(k.col));
        GameObject* o = ballAt(k.row, k.col);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag, k.tag);
        EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sprite, k.sprite);
        EXPECT_EQ(o->GetComponent<ball>()->isChainBall, k.chain);
        EXPECT_EQ(o->GetComponent<ball>()->isSpiderBall, k.spider);
    }
    EXPECT_TRUE(ballAt(2, 2)->transform().Find("chain")->gameObject().activeSelf());
    EXPECT_EQ(ballAt(2, 3)
                  ->transform()
                  .Find("smallpanda")
                  ->gameObject()
                  .GetComponent<engine::SpriteRenderer>()
                  ->sprite,
              "smallspider");
    EXPECT_TRUE(ballAt(2, 5)->transform().GetChild(1)->gameObject().activeSelf());  // centre-ball picture
    // The large panda is a big ball: the first slot under it in the scan claims it.
    GameObject* large = nullptr;
    for (auto& r : b.CreatedBalls)
        if (r && r->gameObject().tag == "largepanda") large = &r->gameObject();
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->GetComponent<engine::SpriteRenderer>()->sprite, "");
    EXPECT_TRUE(large->transform().GetChild(2)->gameObject().activeSelf());  // large-panda picture
    EXPECT_FLOAT_EQ(large->transform().localScale().x, 1.15f);
    // Rings: one turning ring for plus3 and fire, two for thunder.
    auto rings = [](GameObject* o) {
        int n = 0;
        // The comparison adds 1 for each child with that name.
        for (auto* t : o->transform().children()) n += t->gameObject().name == "RotateWheel";
        return n;
    };
    EXPECT_EQ(rings(ballAt(2, 6)), 1);
    EXPECT_EQ(rings(ballAt(2, 8)), 2);
    // Panda kinds are listed for their reveal; key and panda balls hold their small picture.
    EXPECT_EQ(b.Pandas.size(), 1u);
    EXPECT_TRUE(ballAt(4, 1)->GetComponent<ColorBallScript>()->SmallPandaKey);
    // Row 0 of a Vertical level: balls are targets, 0 gets a star, -1 nothing.
    EXPECT_TRUE(ballAt(0, 0)->GetComponent<ball>()->isTarget);
    EXPECT_FALSE(ballAt(2, 0)->GetComponent<ball>()->isTarget);
    int stars = 0;
    for (GameObject* o : engine::Scene::Get().AllObjects()) stars += o->name == "TargetStar";
    EXPECT_EQ(stars, 8);  // columns 3 to 10
}

TEST_F(BoardTest, ARoundedWheelStartsSixRowsLowerWithTheCentreBallFirst) {
    StartLevelFile(FixtureLevel("wheel"));
    creatorBall& b = Builder();
    ASSERT_FALSE(b.CreatedBalls.empty());
    ball* centre = ball::Of(b.CreatedBalls.front());
    EXPECT_EQ(centre->gameObject().tag, "centerball");
    ASSERT_TRUE(centre->grid);
    EXPECT_EQ(centre->grid->x, 10);
    EXPECT_EQ(centre->grid->y, 5);
    // The centre slot sits on the wheel's pivot (a quarter slot off in x, from the stagger).
    engine::Vec3 p = centre->transform().position();
    // Only y is compared: column 5 of an even row lies at -5.25 + 5 = -0.25 widths, not at x = 0.
    EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    EXPECT_EQ(GamePlay::Status(), GameState::Playing);
}

TEST_F(BoardTest, EveryBallOfAFullBoardFindsItsSixNeighbours) {
    StartLevelFile(FixtureLevel("full"));
    creatorBall& b = Builder();
    int checked = 0;
    // Only inner slots are visited, since those on the rim have fewer than six neighbours. The
    // fixture has to fill rows 0 to 11, because busy is used here without a null check.
    for (int r = 1; r < 11; ++r) {
        for (int c = 1; c < 10; ++c) {
            ball* x = b.matrixGrid[r][c]->busy->GetComponent<ball>();
            ASSERT_EQ(x->nearBalls.size(), 7u) << r << "," << c;  // six and itself
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(BoardTest, LauncherBallsKeepToTheColoursOnTheBoard) {
    // The level colour set is red, blue then yellow, but the board holds red and blue only.
    StartLevelFile(FixtureLevel("redblue"));
    // Yellow goes into the level colour set only after loading, so the set now offers a colour
    // that no ball on the board has. Without it the loop below could not tell the two sources
    // apart.
    LevelData::colorsDict[2] = BallColor::yellow;
    creatorBall& b = Builder();
    // A single draw could be red or blue by luck, so the test repeats it. Each ball is destroyed
    // again to keep the scene from filling up.
    for (int i = 0; i < 30; ++i) {
        GameObject* o = b.createBall(0, -3, 0, 6, true, 0);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->tag == "red" || o->tag == "blue") << o->tag;
        EXPECT_EQ(o->layer(), 17);
        engine::Destroy(o);
    }
    // Before play starts, the level colour set.
    GamePlay::Instance->gameStatus = GameState::Pause;
    bool yellow = false;
    // Stops at the first yellow ball; a run of 60 without one counts as yellow not being on offer.
    for (int i = 0; i < 60 && !yellow; ++i) yellow = b.createBall(0, -3, 0, 1, true, 0)->tag == "yellow";
    EXPECT_TRUE(yellow);
}

TEST_F(BoardTest, BoardColourSetSkipsSpecialsAndPoppedBalls) {
    StartLevelFile(FixtureLevel("kinds"));
    creatorBall::GetColorsInGame();
    std::vector<BallColor> got;
    for (auto& [k, c] : creatorBall::colorsInGame) got.push_back(c);
    // red, blue, yellow (the spider ball), in order of first occurrence; plus3, fire and the
    // centre ball add nothing.
    EXPECT_EQ(got, (std::vector<BallColor>{BallColor::red, BallColor::blue, BallColor::yellow}));
    // Retagging both blue balls as "Ball" is how a popped ball looks to the colour scan, which
    // goes by tag. Blue drops out, leaving red and yellow.
    for (auto& r : Builder().CreatedBalls)
        if (r && r->gameObject().tag == "blue") r->gameObject().tag = "Ball";
    creatorBall::GetColorsInGame();
    EXPECT_EQ(creatorBall::colorsInGame.size(), 2u);
}

TEST_F(BoardTest, DelayedCheckComesDueHalfASecondAfterTheLastArming) {
    StartLevel(1);
    creatorBall& b = Builder();
    // The first arming alone would come due at 0.5 s. The second, at 0.3 s, has to restart the
    // wait: at 0.75 s the check is still pending, and at 0.85 s, 0.55 s after the second arming,
    // it has run.
    b.CheckDestroyBall();
    engine::FrameLoop::RunFor(0.3f);
    b.CheckDestroyBall();
    engine::FrameLoop::RunFor(0.45f);
    EXPECT_EQ(b.ballDestroy, BallDestroyType::Destroy);
    engine::FrameLoop::RunFor(0.1f);
    // Due: the game controller has run the detached-ball check in the same frame and cleared it.
    EXPECT_EQ(b.ballDestroy, BallDestroyType::None);
}

TEST_F(BoardTest, LightEffectsArePooledTwenty) {
    StartLevel(1);
    creatorBall& b = Builder();
    ASSERT_EQ(b.lights.size(), 20u);
    // Five requests more than the pool holds: the surplus must not raise the number of active
    // lights above 20.
    for (int i = 0; i < 25; ++i) b.ShowLightVEffect({0, 0, 0});
    int active = 0;
    for (auto& l : b.lights) active += l->activeSelf();
    EXPECT_EQ(active, 20);
}

TEST_F(BoardTest, TheStartUpScanPutsEveryMapBallInTheSlotUnderIt) {
    StartLevelFile(FixtureLevel("full"));
    creatorBall& b = Builder();
    ASSERT_FALSE(b.CreatedBalls.empty());
    // Collects the slots met so far; insert reports false for a slot that a second ball also
    // refers to.
    std::set<const Grid*> taken;
    for (auto& r : b.CreatedBalls) {
        ball* x = ball::Of(r);
        ASSERT_TRUE(x && x->grid) << (x ? x->gameObject().name : "gone");
        EXPECT_EQ(x->grid->busy.Get(), &x->gameObject());
        EXPECT_TRUE(taken.insert(x->grid.Get()).second) << "two balls in one slot";
        // 0.2 is less than half a slot width (about 0.234), so a ball that passes is nearer to its
        // own slot than to any other.
        engine::Vec2 d = x->grid->transform().position().xy() - x->transform().position().xy();
        EXPECT_LT(d.Length(), 0.2f) << x->gameObject().name;
        EXPECT_EQ(x->grid->x, x->row);
    }
    // And no slot claims a ball that is not on the board.
    int busy = 0;
    // rows is an inclusive bound here while columns is exclusive, so the spare last slot row is
    // searched too. Equal totals, together with the distinct slots above, rule out a stray claim.
    for (int r = 0; r <= creatorBall::rows; ++r)
        for (int c = 0; c < creatorBall::columns; ++c) busy += b.matrixGrid[r][c]->busy.Get() != nullptr;
    EXPECT_EQ(busy, static_cast<int>(b.CreatedBalls.size()));
}

TEST_F(BoardTest, BallsAreAboutATwelfthOfTheVisibleWidthAndKeepTheirSizeWithinALevel) {
    StartLevel(1);
    BallMeshRegister& factory = *BallMeshRegister::instance;
    GameObject* first = &Builder().CreatedBalls.front()->gameObject();
    // The template's sprite at scale 1.
    float sprite = factory.box.Get()->GetComponent<engine::SpriteRenderer>()->SpriteSize().x;
    ASSERT_GT(sprite, 0);
    float visible = 2 * engine::Camera::main()->orthographicSize / 1920.f * 1080.f;
    // The scale that makes the sprite a twelfth of the visible width, less 0.1. Balls add 0.102
    // back, ending 0.002 above an exact twelfth, while scaleBall adds 0.107.
    float origin = visible / sprite / 12 - 0.1f;
    EXPECT_NEAR(factory.originScale, origin, 1e-5f);
    EXPECT_NEAR(factory.scaleBall, origin + 0.107f, 1e-5f);
    EXPECT_NEAR(first->transform().localScale().x, origin + 0.102f, 1e-5f);
    EXPECT_NEAR(first->transform().localScale().x * sprite, visible / 12, 0.01f);
    // A different screen later in the level makes no difference to new balls.
    engine::Screen::Set(1080, 2340, 420);
    // The taller screen would give a narrower view and so a smaller scale if it were worked out
    // again for each ball. Equal scales show that the value from the level's start is kept.
    GameObject* later = Builder().createBall(0, -3, 0, 1, true, 0);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->transform().localScale(), first->transform().localScale());
}

}  // namespace
