/*
 * Pops balls on small hand-written boards and checks what becomes of those that hung from them:
 * they fall, fly to the target display or stay. A test lays out the board, pops part of it with a
 * landed shot or a direct DestroySingle, then waits past the half second after the last pop at
 * which the detach check runs. Results are read from shared singletons such as
 * mainscript::Instance and from Builder(), so tests that loop over cases restart the level first.
 * Balls are held as Ref, which turns false once the object is gone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "level/BallMeshRegister.h"
#include "level/LevelData.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/PopSceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Ref;

namespace {

class DetachTest : public gametest::EmptyBoardTest {
protected:
    // Looks the balls up by cell, so it has to be called before the pop, while they still sit
    // there; the Refs then follow them wherever they go. The order of the cells is kept, which
    // lets tests name reds[0] or reds[2].
    std::vector<Ref<GameObject>> Balls(std::initializer_list<std::pair<int, int>> cells) {
        std::vector<Ref<GameObject>> out;
        for (auto [r, c] : cells) out.emplace_back(At(r, c));
        return out;
    }
};

// The colour of the landing shot. It has to match the letter b on the boards, because the shot
// completes a group of three with the two blues there.
constexpr int kBlue = 1;

// The shot lands at (2, 4) and pops itself with (1, 4) and (1, 5); the reds hang from them.
const std::vector<std::string> kHanging = {"sssssssssss", "....bb.....", ".....rr....", ".....r....."};

TEST_F(DetachTest, WhatHangsOnlyOnThePoppedBallsFallsHalfASecondAfterTheLastPop) {
    Board(kHanging);
    auto reds = Balls({{2, 5}, {2, 6}, {3, 5}});
    Land(2, 4, kBlue);
    float lastPop = engine::Time::time();
    // Another pop 0.3 s later restarts the wait.
    driver.Wait(0.3f);
    // The stone at (0, 0) touches none of the reds, so this pop moves the timer without changing
    // what they hang from.
    At(0, 0)->GetComponent<ball>()->DestroySingle(At(0, 0));
    lastPop = engine::Time::time();
    // Had the wait still run from the first pop, the reds would fall about 0.2 s after the second
    // one, well inside this loop, and the layer check would catch it.
    while (engine::Time::time() < lastPop + 0.48f) {
        for (auto& r : reds) ASSERT_EQ(r->layer(), 9) << "t = " << engine::Time::time() - lastPop;
        Frame();
    }
    // The loop stops just short of half a second and this wait carries on past it, which pins the
    // fall between about 0.48 s and 0.55 s after the last pop.
    driver.Wait(0.06f);
    for (auto& r : reds) {
        ASSERT_TRUE(Falling(r));
        ball* b = r->GetComponent<ball>();
        auto* body = r->GetComponent<engine::Rigidbody2D>();
        // Off the board, under gravity.
        EXPECT_EQ(r->tag, "Ball");
        EXPECT_EQ(r->transform().parent(), nullptr);
        EXPECT_FALSE(b->enabled());
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(body->gravityScale(), 1);
        // Compares component addresses: a falling ball has to be off the builder's list while its
        // object still exists.
        EXPECT_EQ(std::count_if(Builder().CreatedBalls.begin(), Builder().CreatedBalls.end(),
                                [&](auto& x) { return x.Get() == b; }),
                  0);
    }
    EXPECT_EQ(Slot(2, 5)->busy.Get(), nullptr);
    // The height is taken once the fall has begun, so the drop measured below is movement under
    // way and not the moment of detaching.
    float y0 = reds[0]->transform().position().y;
    driver.Wait(0.3f);
    EXPECT_LT(reds[0]->transform().position().y, y0 - 0.2f);
    // Below the screen the ball factory lets them go.
    driver.Wait(3);
    for (auto& r : reds) EXPECT_FALSE(r);
    // The list must not keep references to balls that have been destroyed.
    for (auto& r : BallMeshRegister::instance->CreatedBalls) EXPECT_TRUE(r);
}

TEST_F(DetachTest, ABallTouchingAnyChainOfBallsToTheTopStays) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        bool falls;
    };
    const Case cases[] = {
        {"only through the popped balls", kHanging, true},
        // (2, 6) touches a yellow (2, 7), which touches a green (1, 7) under the stones.
        {"through balls of other colours",
         {"sssssssssss", "....bb.g...", ".....rry...", ".....r....."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has popped and dropped balls, so each case needs an empty board again.
        Restart("empty");
        Board(c.board);
        auto reds = Balls({{2, 5}, {2, 6}, {3, 5}});
        Land(2, 4, kBlue);
        driver.Wait(0.6f);
        for (auto& r : reds) EXPECT_EQ(Falling(r), c.falls);
        // The red at (3, 5) is the far end of the chain: it reaches the stones through (2, 6), (2,
        // 7) and (1, 7), and has to be still in its slot.
        if (!c.falls) {
            EXPECT_TRUE(Standing(reds[2], 3, 5));
        }
    }
}

TEST_F(DetachTest, NothingFallsWithoutAnAnchor) {
    // The board starts in row 2, too far below the line to anchor anything.
    Board({"....bb.....", ".....rr....", ".....r....."}, 2);
    // The premise of the test: with even one anchor listed, the reds staying up would say nothing
    // about a board without anchors.
    ASSERT_TRUE(mainscript::Instance->topBorderBalls.empty());
    auto reds = Balls({{3, 5}, {3, 6}, {4, 5}});
    Land(3, 4, kBlue);
    driver.Wait(0.6f);
    // Without this the layer check below would also pass if the detach check had not run yet.
    EXPECT_EQ(Builder().ballDestroy, BallDestroyType::None) << "the check has run";
    for (auto& r : reds) EXPECT_EQ(r->layer(), 9);
}

TEST_F(DetachTest, ALoneAnchoringBallOfAVerticalLevelFliesToTheTargetAndCounts) {
    // A red anchor (0, 5) whose only neighbours are the blues below it.
    Board({".....r.....", "....bb....."});
    Ref<GameObject> anchor = At(0, 5);
    ASSERT_TRUE(anchor->GetComponent<ball>()->isTopBorder);
    ASSERT_EQ(LevelData::mode, ModeGame::Vertical);
    mainscript& m = *mainscript::Instance;
    Land(2, 4, kBlue);
    // Just past the half second: the ball has been sent off and counted, but is still on its way,
    // so its flags can be read.
    driver.Wait(0.55f);
    EXPECT_EQ(m.TargetCounter, 1);
    EXPECT_TRUE(anchor->GetComponent<ball>()->isAddTarget);
    EXPECT_EQ(TextManager::Find("Target")->GetText()->text, "1/" + std::to_string(m.TotalTargets));
    // It flies up and right to the display at (2.3, 6) within 0.5 s, then it is gone.
    engine::Vec3 top{};
    // The object is destroyed on arrival and its position goes with it, so the highest point is
    // recorded on the way. The 60 frames bound the loop in case the ball never goes.
    for (int i = 0; i < 60 && anchor; ++i) {
        if (anchor->transform().position().y > top.y) top = anchor->transform().position();
        Frame();
    }
    EXPECT_FALSE(anchor);
    EXPECT_NEAR(top.x, 2.3f, 0.05f);
    EXPECT_NEAR(top.y, 6, 0.05f);
    // The point was given at the send-off; arriving must not add a second one.
    EXPECT_EQ(m.TargetCounter, 1);
}

TEST_F(DetachTest, ACutLooseTargetCarrierCountsOnce) {
    struct Case {
        const char* name;
        char kind;
    };
    for (const Case& c : {Case{"large panda", 'P'}, Case{"large key", 'K'}}) {
        SCOPED_TRACE(c.name);
        Restart("empty");
        // The x only holds the place: index 5 is overwritten, so row 2 becomes ".....P....." or
        // ".....K....." and both kinds run on the same layout.
        std::string row2 = ".....x.....";
        row2[5] = c.kind;
        Board({"sssssssssss", "....bb.....", row2});
        Ref<GameObject> carrier = At(2, 5);
        ball* cb = carrier->GetComponent<ball>();
        ASSERT_TRUE(cb->ballSpecial());
        Land(2, 4, kBlue);
        driver.Wait(0.55f);
        EXPECT_EQ(mainscript::Instance->TargetCounter, 1);
        ASSERT_TRUE(carrier);
        EXPECT_TRUE(cb->isAddTarget);
        EXPECT_FALSE(Falling(carrier)) << "it flies, it does not fall";
        // A second send-off of the same ball does not count again: it falls as an ordinary ball.
        mainscript::Instance->destroy(std::vector<Ref<GameObject>>{carrier});
        // The isAddTarget mark was already set by the first send-off, and the counter has to stay
        // at 1.
        EXPECT_EQ(mainscript::Instance->TargetCounter, 1);
        driver.Wait(0.7f);
        EXPECT_FALSE(carrier);
    }
}

TEST_F(DetachTest, TheWinTossThrowsALauncherBallUpWhileMovesAreShown) {
    // With 3 moves shown the ball is thrown; with 0 it has to stay in the launcher.
    for (int shown : {3, 0}) {
        SCOPED_TRACE(shown);
        Restart("empty");
        ball* b = WaitReady();
        ASSERT_NE(b, nullptr);
        Ref<GameObject> o = &b->gameObject();
        LevelData::SetLimitAmountDisplay(static_cast<float>(shown));
        engine::Vec3 at = o->transform().position();
        o->SendMessage("Win");
        // The display drops as soon as the message is handled, before the throw: 3 becomes 2,
        // while 0 stays 0 and never turns negative.
        EXPECT_EQ(LevelData::LimitAmountDisplay(), shown > 0 ? shown - 1 : 0);
        // The two waits of 0.25 s and 0.1 s lie on either side of the 0.3 s delay.
        driver.Wait(0.25f);
        EXPECT_NE(o->layer(), 13) << "0.3 s later";
        driver.Wait(0.1f);
        if (shown == 0) {
            EXPECT_NE(o->layer(), 13);
            EXPECT_NEAR(o->transform().position().y, at.y, 1e-3f);
            continue;
        }
        EXPECT_EQ(o->layer(), 13);
        EXPECT_EQ(o->tag, "Ball");
        EXPECT_EQ(o->transform().parent(), nullptr);
        EXPECT_FALSE(o->GetComponent<ball>()->enabled());
        auto* body = o->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->velocity().y, 4) << "thrown up";
        EXPECT_EQ(body->gravityScale(), 1);
        driver.Wait(6);
        EXPECT_FALSE(o) << "it comes down and leaves below the screen";
    }
}

TEST_F(DetachTest, OnAWheelWhatIsCutFromTheCentreBallFallsAndTheCentreStays) {
    for (bool keepOne : {false, true}) {
        SCOPED_TRACE(keepOne ? "one neighbour of the centre kept" : "the centre's ring popped");
        Restart("wheel");
        ASSERT_EQ(LevelData::mode, ModeGame::Rounded);
        Frame(15);
        Ref<ball> centre = mainscript::Instance->centerBall;
        ASSERT_TRUE(centre);
        std::vector<Ref<GameObject>> ring, rest;
        // A ball's neighbour list holds the ball itself too, so the centre is filtered out,
        // leaving the six around it.
        for (auto& r : centre->nearBalls)
            if (r.Get() != &centre->gameObject()) ring.push_back(r);
        ASSERT_EQ(ring.size(), 6u);
        for (auto& r : Builder().CreatedBalls) {
            GameObject* o = &r->gameObject();
            if (r != centre && std::find(ring.begin(), ring.end(), Ref<GameObject>(o)) == ring.end())
                rest.emplace_back(o);
        }
        // With no balls outside the ring, the count below would compare 0 with 0 and prove
        // nothing.
        ASSERT_FALSE(rest.empty());
        // A burst pops the ring around the centre, all of it or all but one ball.
        for (size_t k = keepOne ? 1 : 0; k < ring.size(); ++k) centre->DestroySingle(ring[k].Get());
        driver.Wait(0.55f);
        ASSERT_EQ(Builder().ballDestroy, BallDestroyType::None) << "the check has run";
        int fell = 0;
        for (auto& o : rest) fell += Falling(o);
        // One ball left in the ring is enough to tie all the outer balls to the centre, so none
        // falls. With the ring gone, every one of them does.
        EXPECT_EQ(fell, keepOne ? 0 : static_cast<int>(rest.size()));
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->gameObject().layer(), 9);
        EXPECT_FALSE(centre->falling);
        // The centre's list was rebuilt from what touches it now.
        std::vector<GameObject*> listed;
        for (auto& r : centre->nearBalls)
            if (r) listed.push_back(r.Get());
        // The centre is expected in its own list: one entry when the ring is gone, two when
        // ring[0] was kept.
        std::vector<GameObject*> expected{&centre->gameObject()};
        if (keepOne) expected.push_back(ring[0].Get());
        // Both lists are sorted by address because the order of the neighbours does not matter
        // here.
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
}

}  // namespace
