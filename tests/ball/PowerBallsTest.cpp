// The special balls on boards drawn as text: what sets each off, which balls it takes, and the
// balls it must never take; the booster balls made from the launch ball.
#include <string>
#include <unordered_set>
#include <vector>

#include "creatures/PlusBall.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/BoostType.h"
#include "support/PopSceneTest.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Colour numbers handed to Land. They correspond to the letters b, g and r in the drawn boards, so
// a kBlue shot matches the balls drawn as b.
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 3;

// Fixture for the special balls. LandBoost puts a booster on the board without a real flight, so a
// test chooses the exact slot; Markers and MarkerTimes follow the plus markers, which live in the
// scene and not in a slot.
class PowerBallsTest : public gametest::EmptyBoardTest {
protected:
    // The launch ball turned into a booster ball of `kind` and stopped as a shot stops: on the
    // board ball `touched` (the colour ball) or into slot (r, c).
    Ref<GameObject> LandBoost(BoostType kind, int r, int c, GameObject* touched = nullptr) {
        // The boost comes before Launch, so the ball that Launch returns is already the booster.
        // ASSERT_TRUE can't be used in a function that returns a value, so a refused boost is
        // recorded as a failure and the helper goes on; without a ball it returns an empty Ref.
        EXPECT_TRUE(driver.Boost(kind));
        ball* b = Launch();
        if (!b) return {};
        GameObject* o = &b->gameObject();
        // Held by reference: the booster ball may pop during the frame below.
        Ref<GameObject> shot = o;
        // The flight is skipped, so the state of a stopping shot is written by hand: the two
        // flags, a position 0.3 below the slot's centre and the builder's target slot. All of it
        // is in place before StopBall is called.
        b->ballShoot = false;
        b->setTarget = true;
        engine::Vec2 at = SlotPos(r, c);
        o->transform().SetPosition({at.x, at.y - 0.3f, -10});
        Builder().targetBall = &Slot(r, c)->gameObject();
        // `touched` stays null for a booster that settles into a slot; the colour ball passes the
        // board ball it hit.
        b->StopBall(true, touched);
        Frame();
        return shot;
    }
    static const std::string& SpriteOf(const GameObject* o) {
        return o->GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // Searches the whole scene and skips inactive objects, so a marker that exists but is hidden
    // doesn't count as showing.
    static std::vector<PlusBall*> Markers() {
        std::vector<PlusBall*> out;
        for (GameObject* o : engine::Scene::Get().AllObjects())
            if (auto* p = o->GetComponent<PlusBall>(); p && o->activeInHierarchy()) out.push_back(p);
        return out;
    }
    // Frames for `seconds`, noting the game time at which each plus marker first shows.
    std::vector<float> MarkerTimes(float seconds) {
        std::vector<float> times;
        // Keyed by object id, so a marker that stays visible for many frames gives one time, that
        // of its first frame. A time is exact only to one frame, which is why callers compare gaps
        // with a tolerance.
        std::unordered_set<engine::ObjectId, engine::ObjectIdHash> seen;
        for (float t = 0; t < seconds; t += driver.frameTime()) {
            Frame();
            for (PlusBall* p : Markers())
                if (seen.insert(p->gameObject().GetId()).second) times.push_back(engine::Time::time());
        }
        return times;
    }
};

// A hit on row 20 takes rows 20 - 12 = 8 to 20, 13 balls, and leaves rows 21 and 22 below it. A
// hit on row 3 would reach past the top, so it takes rows 1 to 3 and stops short of the anchors.
TEST_F(PowerBallsTest, TheColourBallTakesItsColourInTheTouchedRowAndTheTwelveAbove) {
    struct Case {
        const char* name;
        int touchedRow;
        int firstTaken;  // rows firstTaken..touchedRow lose their blue balls
    };
    // Row 0 is blue and anchors the board: anchors are target carriers and never taken.
    const Case cases[] = {{"row 20 reaches up to row 8", 20, 8}, {"row 3 reaches the anchors", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        // Blue column 3 from the top to row 22, a red ball beside each blue one.
        std::vector<std::string> rows(23, "...br......");
        rows[0] = "bbbbbbbbbbb";
        Board(rows);
        // Both lists are indexed by row. Row 0 is blue throughout, so red[0] is really a blue
        // anchor; the check that it stands shows again that anchors are spared.
        std::vector<Ref<GameObject>> blue, red;
        for (int r = 0; r < 23; ++r) {
            blue.emplace_back(At(r, 3));
            red.emplace_back(At(r, 4));
        }
        // Starts the combo from zero, so the count of 1 below can only come from this booster.
        mainscript::Instance->SetComboCount(0);
        // The slot below the touched ball already holds the next blue ball of the column. That
        // does no harm here, as the colour ball doesn't settle and the slot only gives it a
        // position and a target.
        Ref<GameObject> booster =
            LandBoost(BoostType::ColorBallBoost, c.touchedRow + 1, 3, blue[c.touchedRow].Get());
        Wait(0.3f);
        EXPECT_FALSE(booster) << "the colour ball takes no slot";
        EXPECT_EQ(mainscript::Instance->ComboCount(), 1);
        EXPECT_EQ(mainscript::Instance->boostType, BoostType::None);
        for (int r = 0; r < 23; ++r) {
            bool taken = r >= c.firstTaken && r <= c.touchedRow;
            EXPECT_EQ(Popping(blue[r]), taken) << "blue row " << r;
            EXPECT_TRUE(Standing(red[r], r, 4)) << "red row " << r;
        }
        EXPECT_TRUE(Standing(At(0, 0), 0, 0)) << "an anchor of another column";
    }
}

// An even row 2 puts (1, 3), (1, 4), (2, 3), (2, 5), (3, 3) and (3, 4) around the fire. The large
// key at (1, 4) is in that ring and still stays. (1, 5) and (2, 6) touch the landed ball but not
// the fire, so they show that the blast doesn't carry on from a ball it takes.
TEST_F(PowerBallsTest, AFireBallBesideALandingTakesItsNeighbourhoodButNoProtectedBall) {
    // Fire at (2, 4) with a large key and a centre ball among its neighbours; the shot lands
    // beside it at (2, 5) in a colour that matches nothing.
    const std::vector<std::string> rows = {"sssssssssss", "...rKrr....", "...rf.r....", "...rrcr...."};
    Board(rows);
    Ref<GameObject> fire = At(2, 4);
    const std::vector<std::pair<int, int>> taken = {{1, 3}, {2, 3}, {3, 3}};
    const std::vector<std::pair<int, int>> kept = {{1, 4}, {3, 5}, {1, 5}, {1, 6}, {2, 6}, {3, 6}};
    // References are taken before the shot, because a popped ball leaves its slot at once and At
    // could no longer find it there.
    std::vector<Ref<GameObject>> takenBalls, keptBalls;
    for (auto [r, c] : taken) takenBalls.emplace_back(At(r, c));
    for (auto [r, c] : kept) keptBalls.emplace_back(At(r, c));
    Ref<GameObject> shot = Land(2, 5, kGreen);
    Wait(0.3f);
    EXPECT_TRUE(Popping(fire));
    EXPECT_TRUE(Popping(shot)) << "the landed ball is one of the fire's neighbours";
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_TRUE(Popping(takenBalls[i])) << taken[i].first << "," << taken[i].second;
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(Standing(keptBalls[i], kept[i].first, kept[i].second))
            << kept[i].first << "," << kept[i].second;
}

TEST_F(PowerBallsTest, AFireBoosterPiercesFourteenBallsAndStopsAtTheFifteenth) {
    // 17 red rows hang below the stones, more than the 14 balls the shot may pierce, so it is
    // stopped by its limit and not by the end of the board.
    std::vector<std::string> rows(18, "rrrrrrrrrrr");
    rows[0] = "sssssssssss";
    Board(rows);
    WaitBoardStill();
    // Counts the balls that still hold a slot. A popping ball moves to layer 0 and leaves its slot
    // at once, so it drops out of the count even before its object is gone.
    auto standing = [] {
        int n = 0;
        for (GameObject* o : engine::Scene::Get().AllObjects())
            if (o->name.starts_with(ObjectName::Ball) && o->layer() == Layer::Ball &&
                o->GetComponent<ball>()->grid)
                ++n;
        return n;
    };
    int before = standing();
    ASSERT_TRUE(driver.Boost(BoostType::BombBallBoost));
    ASSERT_TRUE(driver.Shoot(0));
    Wait(1.5f);
    EXPECT_EQ(before - standing(), 14);
    EXPECT_EQ(mainscript::Instance->boostType, BoostType::None) << "cleared when the fire ball has popped";
}

// Row 2 goes from column 0 to 10 except the key at (2, 2). The fire at (2, 7) adds (1, 6), (1, 7),
// (3, 6) and (3, 7). (1, 8) and (3, 8) lie just outside that ring, and (3, 5) next to the shot
// stays too.
TEST_F(PowerBallsTest, ThunderTakesItsWholeRowAndAFireBallInItBringsItsNeighbourhood) {
    // Thunder at (2, 4); a large key at (2, 2) and a fire ball at (2, 7) in its row. The shot
    // lands below it at (3, 4).
    const std::vector<std::string> rows = {"sssssssssss", "rrrrrrrrrrr", "rrKrtrrfrrr", "rrrr.rrrrrr"};
    Board(rows);
    std::vector<Ref<GameObject>> row2;
    for (int c = 0; c < 11; ++c) row2.emplace_back(At(2, c));
    const std::vector<std::pair<int, int>> fireRing = {{1, 6}, {1, 7}, {3, 6}, {3, 7}};
    const std::vector<std::pair<int, int>> kept = {{1, 0}, {1, 4}, {1, 8}, {3, 0}, {3, 5}, {3, 8}};
    std::vector<Ref<GameObject>> ringBalls, keptBalls;
    for (auto [r, c] : fireRing) ringBalls.emplace_back(At(r, c));
    for (auto [r, c] : kept) keptBalls.emplace_back(At(r, c));
    mainscript::Instance->SetComboCount(0);
    // Green occurs nowhere on this board, so no colour match can pop anything and the result is
    // due to the thunder and the fire.
    Ref<GameObject> shot = Land(3, 4, kGreen);
    Wait(0.4f);
    for (int c = 0; c < 11; ++c) {
        if (c == 2)
            EXPECT_TRUE(Standing(row2[c], 2, c)) << "the large key is protected";
        else
            EXPECT_TRUE(Popping(row2[c])) << "row 2, column " << c;
    }
    for (size_t i = 0; i < fireRing.size(); ++i) EXPECT_TRUE(Popping(ringBalls[i])) << fireRing[i].second;
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(Standing(keptBalls[i], kept[i].first, kept[i].second))
            << kept[i].first << "," << kept[i].second;
    EXPECT_TRUE(Standing(shot, 3, 4)) << "the shot lies below the band";
}

TEST_F(PowerBallsTest, VerticalThunderClimbsTwelveStepsPausingAtEmptyOnesAndSparesSpiders) {
    // The booster lands at (8, 5), held up by column 4; column 5 above it is empty for two
    // slots, then balls up to the stones, with a spider at (3, 5).
    const std::vector<std::string> rows = {"sssssssssss", "....rrr....", "....rrr....", "....rSr....",
                                           "....rrr....", "....rrr....", "....r......", "....r......"};
    Board(rows);
    std::vector<Ref<GameObject>> column;
    // Indexed by row, so column[5] is the ball the climb meets first and column[0] the stone at
    // the top.
    for (int r = 0; r <= 5; ++r) column.emplace_back(At(r, 5));
    Ref<GameObject> left = At(3, 4), right = At(3, 6);
    Ref<GameObject> v = LandBoost(BoostType::ThunderVBallBoost, 8, 5);
    // Gives the booster a few more frames to build its list. It must still exist afterwards, since
    // the list is read from the booster itself.
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(v);
    ball* vb = v->GetComponent<ball>();
    std::vector<Ref<GameObject>> list = vb->GetThunderVList();
    // Entry i stands for row 7 - i: entries 0 and 1 are the free slots, 2 to 7 are rows 5 to 0,
    // and 8 to 11 would lie above the board. Empty steps keep their place in the list as empty
    // references, so the length is 12 wherever the climb starts.
    ASSERT_EQ(list.size(), 12u);
    EXPECT_FALSE(list[0]) << "(7, 5) is free";
    EXPECT_FALSE(list[1]) << "(6, 5) is free";
    for (int r = 5, i = 2; r >= 0; --r, ++i)
        EXPECT_EQ(list[static_cast<size_t>(i)].Get(), column[r].Get()) << "row " << r;
    for (size_t i = 8; i < 12; ++i) EXPECT_FALSE(list[i]) << "above the board, step " << i + 1;
    EXPECT_TRUE(column[5]->GetComponent<ball>()->isThunderV);

    // The two empty steps hold the first pop back by 0.3 s.
    Wait(0.2f);
    EXPECT_TRUE(Standing(column[5], 5, 5));
    EXPECT_TRUE(Popping(v)) << "the booster pops itself at once";
    Wait(2.5f);
    // The stone at (0, 5) goes as well: the vertical thunder takes an anchor, unlike the colour
    // ball.
    for (int r : {5, 1, 0}) EXPECT_TRUE(Popping(column[r])) << "row " << r;
    for (int r : {4, 3, 2})
        EXPECT_TRUE(Standing(column[r], r, 5)) << "the spider and its neighbours, row " << r;
    // These two touch the spider but lie beside the column, so the climb must not reach them
    // either.
    EXPECT_TRUE(Standing(left, 3, 4));
    EXPECT_TRUE(Standing(right, 3, 6));
    // Looks at every ball in the scene, so a mark left behind on a spared ball, such as the
    // spider, would be found too.
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (ball* b = o->GetComponent<ball>()) {
            EXPECT_FALSE(b->isThunderV) << "marks are reset 0.6 s after the pop";
        }
    }
    EXPECT_EQ(mainscript::Instance->boostType, BoostType::None);
}

// The display must rise by exactly 3, while the real limit may already have paid for the next
// launch ball: from 20 it may read 23 or 22, hence the looser check. The gap between markers
// depends on what set the ball off, 0.1 s for a landing and 0.2 s for a fire blast.
TEST_F(PowerBallsTest, APlusThreeGivesThreeMarkersThatEachAddAMove) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int landRow, landCol;
        float gap;
    };
    const Case cases[] = {
        {"a shot lands beside it", {"sssssssssss", "....p......"}, 2, 4, 0.1f},
        // The shot lands beside the fire ball only; the fire catches the plus-three.
        {"caught by a fire blast", {"sssssssssss", "...pf......"}, 2, 5, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        Board(c.board);
        Ref<GameObject> plus = At(1, static_cast<int>(c.board[1].find('p')));
        ASSERT_EQ(plus->tag, Tag::Plus3);
        float moves = LevelData::LimitAmountDisplay();
        float limit = LevelData::LimitAmount();
        Land(c.landRow, c.landCol, kGreen);
        std::vector<float> shown = MarkerTimes(1.5f);
        EXPECT_TRUE(Popping(plus));
        // Must stop the test on a wrong count, as the gap checks below index three entries.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_NEAR(shown[1] - shown[0], c.gap, 0.02f);
        EXPECT_NEAR(shown[2] - shown[1], c.gap, 0.02f);
        EXPECT_TRUE(Markers().empty()) << "each marker is gone when it arrives";
        EXPECT_EQ(LevelData::LimitAmountDisplay(), moves + 3);
        EXPECT_GE(LevelData::LimitAmount(), limit + 2) << "the launcher took at most one for the next ball";
    }
}

// A shot at (2, 4) doesn't touch the red chain at (1, 5), so the red shot meets chained blues
// alone and frees nothing. The blue shot frees (1, 3) and (1, 4) first, and (1, 2) follows through
// (1, 3).
TEST_F(PowerBallsTest, AChainBreaksOnlyForItsOwnColourAndTheBreakSpreadsAlongIt) {
    // Chained blue at (1, 2) (1, 3) (1, 4), chained red at (1, 5); the shot lands at (2, 4),
    // touching (1, 3) and (1, 4).
    const std::vector<std::string> rows = {"sssssssssss", "..BBBR....."};
    struct Case {
        const char* name;
        int shot;
        bool breaks;
    };
    for (const Case& c : {Case{"a red shot", kRed, false}, Case{"a blue shot", kBlue, true}}) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        Board(rows);
        std::vector<Ref<GameObject>> blue = {At(1, 2), At(1, 3), At(1, 4)};
        Ref<GameObject> red = At(1, 5);
        // The flag and the visible chain are read separately, since a release has to change both.
        auto chained = [](const Ref<GameObject>& o) { return o->GetComponent<ball>()->isChainBall; };
        auto chainShown = [](const Ref<GameObject>& o) {
            return o->transform().Find(ObjectName::Chain)->gameObject().activeSelf();
        };
        Land(2, 4, c.shot);
        // This moment lies between two steps of the release: the touched balls are free and (1, 2)
        // is not yet. A much longer wait would miss the difference.
        Wait(0.15f);
        EXPECT_EQ(chained(blue[1]), !c.breaks);
        EXPECT_EQ(chained(blue[2]), !c.breaks);
        EXPECT_EQ(chainShown(blue[1]), !c.breaks);
        EXPECT_TRUE(chained(blue[0])) << "one step at a time";
        Wait(0.3f);
        EXPECT_EQ(chained(blue[0]), !c.breaks) << "the release reached (1, 2)";
        EXPECT_TRUE(chained(red)) << "red is not released by blue";
        EXPECT_TRUE(chainShown(red));
        // Breaking a chain costs the shot its match: the freed blues stay in their slots and don't
        // pop with it.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Standing(blue[static_cast<size_t>(i)], 1, 2 + i));
    }
}

// Landing at (2, 4) touches the green and the spider and matches nothing. Landing at (2, 5)
// touches the spider and the red at (1, 5), which leads to (1, 6): three reds, a match, so the
// active spider holds still.
TEST_F(PowerBallsTest, ActiveSpidersTakeTheirNeighboursOnlyAfterAShotWithoutAMatch) {
    struct Case {
        const char* name;
        std::string row1;
        bool active;
        int landCol, shot;
        bool spreads;
    };
    // The spider sits at (1, 4); (1, 3) is green. Row 0 is anchors, which spiders never take.
    const Case cases[] = {
        {"a miss beside an active spider", "...gSg.....", true, 4, kRed, true},
        {"a miss beside a spider not yet woken", "...gSg.....", false, 4, kRed, false},
        {"a match beside an active spider", "...gSrr....", true, 5, kRed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        Board({"sssssssssss", c.row1});
        GameObject* spider = At(1, 4);
        // Wakes the spider before the shot lands, since the landing is what lets it spread.
        if (c.active) spider->GetComponent<ColorBallScript>()->SetSilver();
        Ref<GameObject> green = At(1, 3);
        Ref<GameObject> anchor = At(0, 4);
        Land(2, c.landCol, c.shot);
        Wait(0.3f);
        EXPECT_EQ(green->tag == Tag::Spider, c.spreads);
        // A taken ball is awake from the start, not merely tagged as a spider.
        EXPECT_EQ(green->GetComponent<ColorBallScript>()->IsSpiderActive(), c.spreads);
        EXPECT_EQ(anchor->tag, Tag::Stone);
    }
}

TEST_F(PowerBallsTest, ASpiderCaughtInAMatchWakesAndSpinsItsWebOverItsNeighbours) {
    // Blue, spider, blue in row 1; the blue shot at (2, 4) touches (1, 3) and the spider.
    Board({"sssssssssss", "...bSb.b..."});
    // The match runs from (1, 3) through the spider to (1, 5). `away` at (1, 7) has the same
    // colour but an empty slot before it, so it keeps its colour tag.
    Ref<GameObject> spider = At(1, 4), left = At(1, 3), right = At(1, 5), away = At(1, 7);
    Land(2, 4, kBlue);
    Wait(0.3f);
    EXPECT_TRUE(spider->GetComponent<ColorBallScript>()->IsSpiderActive());
    for (const Ref<GameObject>& o : {left, right}) {
        EXPECT_TRUE(Standing(o, 1, o == left ? 3 : 5)) << "spared";
        EXPECT_EQ(o->tag, Tag::Spider);
    }
    EXPECT_EQ(away->tag, BallColorName(BallColor::blue));
    EXPECT_EQ(At(0, 4)->tag, Tag::Stone) << "anchors are never taken";
    // A later miss beside the woken spider is taken into the web.
    Wait(1);
    // (2, 5) touches the spider at (1, 4) and the taken ball at (1, 5), and no red is on the
    // board, so the shot is sure to be a miss.
    Ref<GameObject> miss = Land(2, 5, kRed);
    Wait(0.3f);
    EXPECT_EQ(miss->tag, Tag::Spider);
}

// One launch ball goes through the four boosts in turn without being fired, so whatever a boost
// fails to undo would show up in the next round.
TEST_F(PowerBallsTest, ABoostTurnsTheLaunchBallAndUndoesTheBoostBeforeIt) {
    ball* b = WaitReady();
    ASSERT_NE(b, nullptr);
    GameObject* o = &b->gameObject();
    ASSERT_EQ(b->boosts.size(), 4u);
    struct Case {
        BoostType kind;
        const char* child;
    };
    // The order matters: the bomb comes first, so the rounds after it prove that fireBall is
    // cleared and fireballArray emptied again.
    const Case cases[] = {{BoostType::BombBallBoost, ObjectName::Fireball},
                          {BoostType::ColorBallBoost, ObjectName::RainbowChild},
                          {BoostType::ThunderHBallBoost, ObjectName::ThunderH},
                          {BoostType::ThunderVBallBoost, ObjectName::ThunderV}};
    const char* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        b->SetBoost(c.kind);
        Frame();
        EXPECT_EQ(o->tag, Tag::Ball);
        // The sprites are stored by boost number less one, which leaves no entry for a boost
        // numbered 0.
        EXPECT_EQ(SpriteOf(o), b->boosts[static_cast<size_t>(c.kind) - 1]);
        engine::Transform* child = o->transform().Find(c.child);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->localPosition(), (engine::Vec3{0, 0, -10}));
        if (previous) {
            EXPECT_EQ(o->transform().Find(previous), nullptr) << "the earlier booster's child is gone";
        }
        bool bomb = c.kind == BoostType::BombBallBoost;
        EXPECT_EQ(b->fireBall, bomb);
        EXPECT_EQ(b->fireballArray.size(), bomb ? 1u : 0u);
        if (bomb) {
            EXPECT_FALSE(o->GetComponent<engine::CircleCollider2D>()->enabled()) << "until the launch";
            EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingOrder, 10);
        }
        if (c.kind == BoostType::ThunderHBallBoost) {
            EXPECT_EQ(child->localScale(), (engine::Vec3{1.4f, 1.4f, 1.4f}));
        }
        previous = c.child;
    }
}

}  // namespace
