/*
 * Moves and scales objects with Tween and checks their values after an exact number of frames, at
 * 60 frames a second. A tween belongs to its object and to one property: a new one for the same
 * property replaces the old, while tweens of other properties go on. When a tween ends it sends
 * the message named in onComplete to the object, where TweenTestReceiver counts it. The tests also
 * follow what happens to a tween that is delayed, stopped, paused with its object or left behind
 * by a destroyed one.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts the completion messages a tween sends to its object.
class TweenTestReceiver : public Component {
public:
    int landed = 0;
    int grown = 0;
    void OnLanded() { ++landed; }
    void OnGrown() { ++grown; }
    template <class B>
    static void Reflect(B& b) {
        // onComplete names its message as a string, so the handlers are registered here under the
        // same names the tests pass.
        b.Message("OnLanded", &TweenTestReceiver::OnLanded).Message("OnGrown", &TweenTestReceiver::OnGrown);
    }
};
HEXPOP_COMPONENT(TweenTestReceiver);

class TweenTest : public enginetest::EngineTest {
protected:
    // Keeps the receiver of the object made last, so a test that checks the counts should call
    // this once.
    GameObject* MakeObject(Vec3 at = {}) {
        GameObject* o = GameObject::Create("Mover");
        o->transform().SetPosition(at);
        receiver = o->AddComponent<TweenTestReceiver>();
        return o;
    }
    TweenTestReceiver* receiver = nullptr;
};

struct EaseCase {
    const char* ease;
    // The values at 0.1 and 0.9 mirror each other around the middle and add up to 10, as in
    // 0.01953 + 9.98047.
    float atQuarter, atTenth, atNineTenths;  // x of a 0 -> 10 move
};

class TweenEase : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// The frames add up through the test: 6, 15, 30, 54 and 60 of a 1 s move. The end is compared
// exactly, not nearly, because the last step must land on the target without rounding errors.
TEST_P(TweenEase, FollowsTheEaseFromStartToEnd) {
    const EaseCase& c = GetParam();
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 1.f, {.ease = c.ease});
    EXPECT_EQ(o->transform().position().x, 0);
    Frame(6);  // 0.1 s
    EXPECT_NEAR(o->transform().position().x, c.atTenth, 1e-2f);
    Frame(9);  // 0.25 s
    EXPECT_NEAR(o->transform().position().x, c.atQuarter, 1e-2f);
    Frame(15);  // 0.5 s: every ease here is half way
    EXPECT_NEAR(o->transform().position().x, 5, 1e-2f);
    Frame(24);  // 0.9 s
    EXPECT_NEAR(o->transform().position().x, c.atNineTenths, 1e-2f);
    EXPECT_TRUE(Tween::IsTweening(o));
    Frame(6);  // 1 s: exactly on target
    EXPECT_EQ(o->transform().position(), (Vec3{10, 0, 0}));
    EXPECT_FALSE(Tween::IsTweening(o));
}

// easeInOutBack first pulls back below the start, then overshoots the target.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEase,
                         ::testing::Values(EaseCase{"linear", 2.5f, 1.f, 9.f},
                                           EaseCase{"easeInOutExpo", 0.15625f, 0.01953f, 9.98047f},
                                           EaseCase{"easeInOutBack", -0.99682f, -0.37519f, 10.37519f}),
                         [](const auto& tc) { return std::string(tc.param.ease); });

TEST_F(TweenTest, CompletionMessageArrivesOnce) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {0, 3}, 0.5f, {.onComplete = "OnLanded"});
    // The move lasts 30 frames, so after 29 the message must not have come yet.
    Frame(29);
    EXPECT_EQ(receiver->landed, 0);
    Frame(1);
    EXPECT_EQ(receiver->landed, 1);
    // Frames after the end must neither repeat the message nor keep the tween in the count.
    Frame(30);
    EXPECT_EQ(receiver->landed, 1);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, DelayWaitsAndStartsFromTheValueAtThatTime) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 0.5f, {.delay = 0.5f, .onComplete = "OnLanded"});
    Frame(29);
    EXPECT_EQ(o->transform().position().x, 0);
    EXPECT_TRUE(Tween::IsTweening(o));
    o->transform().SetPosition({2, 0});  // moved by something else while waiting
    // The delay ends at frame 30, so at frame 45 the move is half done. Starting from 2, not from
    // 0, that is 2 + 8 / 2 = 6.
    Frame(16);
    EXPECT_NEAR(o->transform().position().x, 6, 1e-3f);
    Frame(15);
    EXPECT_EQ(o->transform().position().x, 10);
    EXPECT_EQ(receiver->landed, 1);
}

// The parent at x 100 tells the two kinds apart: the local move ends at world x 110, the world
// move at world x 10, which is -90 below the parent.
TEST_F(TweenTest, LocalAndWorldMoves) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({100, 0});
    GameObject* a = GameObject::Create("A", parent);
    GameObject* b = GameObject::Create("B", parent);
    Tween::MoveTo(a, {10, 0}, 0.5f, {.local = true});
    Tween::MoveTo(b, {10, 0}, 0.5f);
    Frame(30);
    EXPECT_EQ(a->transform().localPosition(), (Vec3{10, 0, 0}));
    EXPECT_EQ(b->transform().position(), (Vec3{10, 0, 0}));
}

TEST_F(TweenTest, ScaleTo) {
    GameObject* o = MakeObject();
    Tween::ScaleTo(o, {3, 3, 1}, 1.f, {.onComplete = "OnGrown"});
    // Scale starts at 1, so half way to 3 is 2; z goes from 1 to 1 and must not drift.
    Frame(30);
    EXPECT_NEAR(o->transform().localScale().x, 2, 1e-3f);
    EXPECT_EQ(o->transform().localScale().z, 1);
    Frame(30);
    EXPECT_EQ(o->transform().localScale(), (Vec3{3, 3, 1}));
    EXPECT_EQ(receiver->grown, 1);
}

TEST_F(TweenTest, NewTweenOfTheSamePropertyReplacesTheOld) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 1.f, {.onComplete = "OnLanded"});
    Tween::ScaleTo(o, {2, 2, 2}, 2.f, {.onComplete = "OnGrown"});
    Frame(30);
    Tween::MoveTo(o, {5, 10}, 1.f, {.local = true});  // a local move still replaces a world one
    // One move and one scale: the old move is gone as soon as the new one is made.
    EXPECT_EQ(Tween::Count(), 2);
    // The new move starts at (5, 0), where the old one had got to, and heads for (5, 10). After
    // half its time x is still 5 and y is 5.
    Frame(30);
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3f);  // started from where the first stopped
    EXPECT_NEAR(o->transform().position().y, 5, 1e-3f);
    // Brings the total to 120 frames, just the 2 s the scale needs.
    Frame(60);
    EXPECT_EQ(receiver->landed, 0);  // the replaced move never completed
    EXPECT_EQ(receiver->grown, 1);   // the scale went on untouched
}

TEST_F(TweenTest, StopLeavesTheObjectWhereItIs) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 1.f, {.onComplete = "OnLanded"});
    Frame(30);
    Tween::Stop(o);
    EXPECT_FALSE(Tween::IsTweening(o));
    // Long enough for the stopped move to have ended and sent its message, had it gone on.
    Frame(60);
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3f);
    EXPECT_EQ(receiver->landed, 0);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsSilently) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 0.5f, {.onComplete = "OnLanded"});
    Frame(10);
    // Captured from here on, so the log holds just what the destruction and the frames after it
    // bring.
    LogCapture log;
    Destroy(o);
    Frame(60);
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenTest, PausesWhileItsObjectIsInactive) {
    GameObject* o = MakeObject();
    Tween::MoveTo(o, {10, 0}, 1.f);
    Frame(30);
    o->SetActive(false);
    Frame(30);
    o->SetActive(true);
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3f);
    // The 30 inactive frames do not count: 30 + 15 frames are 0.75 s of the move, so x is 7.5.
    Frame(15);
    EXPECT_NEAR(o->transform().position().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, UnknownEaseRunsLinearWithOneWarning) {
    GameObject* o = MakeObject();
    LogCapture log;
    Tween::MoveTo(o, {10, 0}, 1.f, {.ease = "easeInOutWobble"});
    Frame(30);
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3f);
    Frame(30);
    // One warning for the tween, not one for each of its 60 frames.
    EXPECT_EQ(log.Count("easeInOutWobble"), 1);
}

TEST_F(TweenTest, StartedInsideAFrameBeginsThere) {
    // Started from an Update, a 1 s tween ends exactly 1 s of game time later.
    struct Starter : Component {
        // Without this flag each Update would start a new move that replaces the last, and the
        // object would never arrive.
        bool started = false;
        void Update() override {
            if (started) return;
            started = true;
            Tween::MoveTo(&gameObject(), {10, 0}, 1.f);
        }
    };
    GameObject* o = GameObject::Create("Self");
    o->AddComponent<Starter>();
    // The tween is made during this frame, whose own time does not count towards it. After 59 more
    // it is still short of the target, and the 60th ends it.
    Frame(1);
    EXPECT_EQ(o->transform().position().x, 0);
    Frame(59);
    EXPECT_LT(o->transform().position().x, 10);
    Frame(1);
    EXPECT_EQ(o->transform().position().x, 10);
}

TEST_F(TweenTest, MissingHandlerIsReported) {
    GameObject* o = GameObject::Create("Plain");
    LogCapture log;
    Tween::MoveTo(o, {1, 0}, 0.1f, {.onComplete = "OnNobodyListens"});
    // The move takes 6 frames; the rest is margin. A completion message that finds no handler is
    // logged under its name.
    Frame(10);
    EXPECT_TRUE(log.Contains("OnNobodyListens"));
}

}  // namespace
