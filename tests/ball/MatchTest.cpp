#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "play/ScorePopup.h"
#include "support/PopSceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Ref;

namespace {

class MatchTest : public gametest::EmptyBoardTest {
protected:
    static std::string Shown(const char* display) {
        TextObject* t = TextManager::Find(display);
        return t && t->GetText() ? t->GetText()->text : "";
    }
    // The texts of the score popups showing now.
    static std::vector<std::string> Popups() {
        std::vector<std::string> out;
        GameObject* canvas = mainscript::Instance->ScoreCanvas();
        if (!canvas) return out;
        for (engine::Transform* t : canvas->transform().children()) {
            auto* p = t->gameObject().GetComponent<ScorePopup>();
            if (p && t->gameObject().activeSelf())
                out.push_back(t->gameObject().GetComponentInChildren<engine::Text>()->text);
        }
        return out;
    }
};

// Row 0 is a row of stones (anchors) in every board below; blue is 1.
constexpr int kBlue = 1;

TEST_F(MatchTest, ThreeConnectedBallsOfTheShotsColourPopTwoDoNot) {
    struct Case {
        const char* name;
        std::string row1;
        int landCol;  // in row 2
        bool pops;
        int score;
    };
    // Row 2 is even: (2, c) touches (1, c - 1) and (1, c) above.
    const Case cases[] = {
        {"two balls", ".....b.....", 5, false, 0},
        // (2, 5) touches (1, 5) only; (1, 6) is reached through it.
        {"the third reached through the second", ".....bb....", 5, true, 60},
        // (2, 6) touches both (1, 5) and (1, 6), which touch each other: listed once, 3 balls.
        {"a ball reachable along two paths counts once", ".....bb....", 6, true, 60},
        {"another colour in between stops the search", ".....br....", 6, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        Board({"sssssssssss", c.row1});
        std::vector<Ref<GameObject>> blues;
        for (int col = 0; col < 11; ++col) {
            if (c.row1[static_cast<size_t>(col)] == 'b') blues.emplace_back(At(1, col));
        }
        int before = mainscript::score;
        Ref<GameObject> shot = Land(2, c.landCol, kBlue);
        EXPECT_EQ(mainscript::Instance->ComboCount(), c.pops ? 1 : 0);
        for (auto& b : blues) EXPECT_EQ(Popping(b), c.pops);
        EXPECT_EQ(Popping(shot), c.pops);
        Wait(0.3f);
        EXPECT_EQ(mainscript::score - before, c.score);
        for (auto& b : blues) EXPECT_EQ(!b, c.pops) << "gone once the pop is over";
    }
}

TEST_F(MatchTest, APopUnlinksTheBallAtOnceAndRemovesItAfterItsBurst) {
    Board({"sssssssssss", "....bb....."});
    Ref<GameObject> a = At(1, 4);
    Ref<GameObject> stone = At(0, 4);
    size_t before = Builder().CreatedBalls.size();
    Ref<GameObject> shot = Land(2, 4, kBlue);
    // At once: layer 0, marked, off its slot, out of the builder's list and its neighbours'.
    ASSERT_TRUE(a);
    ball* ab = a->GetComponent<ball>();
    EXPECT_EQ(a->layer(), 0);
    EXPECT_TRUE(ab->Destroyed());
    EXPECT_EQ(Slot(1, 4)->busy.Get(), nullptr);
    EXPECT_EQ(Builder().CreatedBalls.size(), before - 2);
    EXPECT_EQ(Builder().ballDestroy, BallDestroyType::Destroy) << "the pop arms the detached-ball check";
    // It swells for 0.1 s, bursts, and is gone 0.1 s later.
    engine::Vec3 s0 = a->transform().localScale();
    Wait(0.08f);
    ASSERT_TRUE(a);
    EXPECT_GT(a->transform().localScale().x, s0.x * 1.1f);
    Wait(0.2f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(shot);
    ASSERT_TRUE(stone) << "a stone matches nothing but stones";
    // The detached-ball check takes the popped balls out of the lists of the balls that stay.
    Wait(0.3f);
    for (auto& r : stone->GetComponent<ball>()->nearBalls) EXPECT_TRUE(r && r->layer() == 9);
}

TEST_F(MatchTest, NBallsScoreFiveTimesNTimesNPlusOneAndThePopupShowsIt) {
    struct Case {
        int n;
        int score;
    };
    for (const Case& c : {Case{3, 60}, Case{4, 100}, Case{5, 150}, Case{10, 550}}) {
        SCOPED_TRACE(c.n);
        Restart("empty");
        // n - 1 blues in row 1 from column 0; the shot lands at the end of the run.
        std::string row1(11, '.');
        for (int i = 0; i < c.n - 1; ++i) row1[static_cast<size_t>(i)] = 'b';
        Board({"sssssssssss", row1});
        mainscript::score = 0;
        Land(1, c.n - 1, kBlue);
        EXPECT_EQ(mainscript::score, c.score);
        EXPECT_EQ(Shown("Scores"), std::to_string(c.score));
        EXPECT_EQ(Popups(), (std::vector<std::string>{std::to_string(c.score)}));
        // The popup floats for a second, then hides for the next score to use.
        Wait(1.05f);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(MatchTest, AChainedBallIsOnlyUnchainedAndNeverFromTheFirstRing) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int chainedRow, chainedCol;
        int popped;  // balls that pop, the shot included
        bool unchained;
    };
    // The shot lands at (2, 4), touching (1, 3) and (1, 4) above and (3, 4) below.
    const Case cases[] = {
        {"in the first ring it stays out of the match",
         {"sssssssssss", "...bb......", ".....s.....", "....B......"},
         3,
         4,
         3,
         false},
        {"reached further out it is unchained and stays", {"sssssssssss", "...bbB....."}, 1, 5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        Board(c.board);
        Ref<GameObject> chained = At(c.chainedRow, c.chainedCol);
        ball* cb = chained->GetComponent<ball>();
        ASSERT_TRUE(cb->isChainBall);
        GameObject* chain = &chained->transform().Find("chain")->gameObject();
        ASSERT_TRUE(chain->activeSelf());
        mainscript::score = 0;
        Land(2, 4, kBlue);
        Wait(0.3f);
        ASSERT_TRUE(chained);
        EXPECT_TRUE(Standing(chained, c.chainedRow, c.chainedCol));
        EXPECT_FALSE(cb->Destroyed());
        if (c.unchained) {
            EXPECT_FALSE(cb->isChainBall);
            EXPECT_FALSE(chain->activeSelf());
        }
        // An unchained entry still scores its step.
        int entries = c.popped + (c.unchained ? 1 : 0);
        EXPECT_EQ(mainscript::score, 5 * entries * (entries + 1));
    }
}

TEST_F(MatchTest, ASpiderInTheMatchIsSparedWithItsNeighbours) {
    // Blue run (1, 3) (1, 4) spider (1, 5) (1, 6); the shot lands at (2, 3) beside (1, 3) only.
    Board({"sssssssssss", "...bbSb...."});
    Ref<GameObject> first = At(1, 3);
    std::vector<std::pair<Ref<GameObject>, int>> spared = {{At(1, 4), 4}, {At(1, 5), 5}, {At(1, 6), 6}};
    ASSERT_TRUE(At(1, 5)->GetComponent<ball>()->isSpiderBall);
    mainscript::score = 0;
    Ref<GameObject> shot = Land(2, 3, kBlue);
    EXPECT_EQ(mainscript::Instance->ComboCount(), 1) << "five listed: the match counts";
    Wait(0.3f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(shot);
    for (auto& [o, col] : spared) EXPECT_TRUE(Standing(o, 1, col)) << col;
    EXPECT_EQ(mainscript::score, 30) << "only the two popped balls score";
}

TEST_F(MatchTest, MatchingShotsInARowRaiseTheComboAndTheSixthBringsTheRain) {
    GameObject* rain = mainscript::Instance->RainEffectObject();
    ASSERT_NE(rain, nullptr);
    EXPECT_FALSE(rain->activeSelf());
    // Pairs along row 1, each popped by a shot of its colour into the gap beside it.
    struct Shot {
        int col, kind;
    };
    const std::vector<Shot> round1 = {{2, 1}, {5, 3}, {8, 2}, {8, 4}};
    const std::vector<Shot> round2 = {{2, 1}, {5, 3}};
    Board({"sssssssssss", "bb.rr.gg.vv"});
    int combo = 0;
    for (const Shot& s : round1) {
        Land(1, s.col, s.kind);
        EXPECT_EQ(mainscript::Instance->ComboCount(), ++combo);
        Wait(0.7f);
    }
    Board({"bb.rr......"}, 1);
    for (const Shot& s : round2) {
        EXPECT_FALSE(rain->activeSelf()) << combo;
        Land(1, s.col, s.kind);
        EXPECT_EQ(mainscript::Instance->ComboCount(), ++combo);
        Wait(0.7f);
    }
    EXPECT_EQ(combo, 6);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_EQ(mainscript::doubleScore, 2);
    // A shot without a match ends it.
    Land(1, 9, 5);
    EXPECT_EQ(mainscript::Instance->ComboCount(), 0);
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_EQ(mainscript::doubleScore, 1);
}

TEST_F(MatchTest, ALightTouchingTheLandedBallPopsWithIt) {
    struct Case {
        const char* what;
        int lightColumn;
        bool cloud;
        GameState state;
        bool pops;
    };
    // The shot lands at (1, 3) beside a green at (1, 2); the light is a red ball.
    const Case cases[] = {
        {"beside", 4, false, GameState::Playing, true},
        {"two slots away", 5, false, GameState::Playing, false},
        {"beside, with a cloud beside too", 4, true, GameState::Playing, true},
        {"beside, while waiting for the target", 4, false, GameState::WaitForTarget2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("empty");
        std::string row = "..g........";
        row[static_cast<size_t>(c.lightColumn)] = 'r';
        Board({"sssssssssss", row});
        Ref<GameObject> light = At(1, c.lightColumn);
        light->tag = "light";
        if (c.cloud) At(1, 2)->tag = "cloud";
        Ref<GameObject> green = At(1, 2);
        GamePlay::Instance->SetGameStatus(c.state);
        Ref<GameObject> shot = Land(1, 3, kBlue);
        EXPECT_EQ(Popping(light), c.pops);
        EXPECT_EQ(Popping(shot), c.pops);
        EXPECT_FALSE(Popping(green));
    }
}

}  // namespace
