/*
 * Checks the coroutines a component runs: when their steps execute, what they can wait for, what
 * ends them, and how calls delayed by name differ from them. StartCoroutine runs a sequence up to
 * its first wait at once. Later steps need frames to pass, so a test changes some state, calls
 * Frame() or FrameLoop::RunFor(), and then reads what the sequences left in the owner's log or
 * ticks. Scheduler::Get().Count() shows whether anything is still waiting at the end.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequence.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Owner : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;
    void Ping() { log.push_back("ping"); }
    template <class B>
    static void Reflect(B& b) {
        // Invoke looks the method up by this string, so it must match the name the tests pass.
        b.Message("Ping", &Owner::Ping);
    }
};
HEXPOP_COMPONENT(Owner);

Sequence Steps(Owner* o) {
    Ref<Owner> self(o);
    self->log.push_back("first");
    co_await WaitForSeconds(0.5f);
    // The owner may be destroyed during the wait, so the reference is tested before it is used
    // again.
    if (!self) co_return;
    self->log.push_back("after 0.5");
    co_await WaitFrame{};
    self->log.push_back("next frame");
}

// Waits before it counts, so starting it adds nothing and N frames give exactly N ticks. It has no
// end of its own; something outside must stop it.
Sequence Counter(Owner* o) {
    Ref<Owner> self(o);
    for (;;) {
        co_await WaitFrame{};
        ++self->ticks;
    }
}

class SequenceTest : public enginetest::EngineTest {
protected:
    Owner* owner = nullptr;
    GameObject* go = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("owner");
        owner = go->AddComponent<Owner>();
        Frame();
    }
};

TEST_F(SequenceTest, FirstStepRunsAtOnceAndSecondsAreGameTime) {
    owner->StartCoroutine(Steps(owner));
    EXPECT_EQ(owner->log, std::vector<std::string>{"first"});
    // Read after the first step has run, because the half second is counted from there.
    double start = Time::timeAsDouble();
    while (owner->log.size() < 2) Frame();
    EXPECT_GE(Time::timeAsDouble() - start, 0.5 - 1e-6);
    // The wait may overshoot by at most one frame, since a sequence resumes only on a frame; 1e-6
    // absorbs rounding.
    EXPECT_LT(Time::timeAsDouble() - start, 0.5 + kFrame + 1e-6);
    Frame();
    EXPECT_EQ(owner->log.back(), "next frame");
}

TEST_F(SequenceTest, ConditionAndNestedSequenceWaits) {
    bool flag = false;
    auto child = [](Owner* o) -> Sequence {
        o->log.push_back("child start");
        co_await WaitForSeconds(0.1f);
        o->log.push_back("child end");
    };
    // Captures live in the lambda object, not in the coroutine, so parent, child and flag must
    // stay in scope for as long as frames run below.
    auto parent = [&](Owner* o) -> Sequence {
        co_await WaitUntil([&] { return flag; });
        o->log.push_back("flag seen");
        co_await child(o);
        o->log.push_back("parent after child");
        co_await child(o);  // the second one too runs its first step at once
        o->log.push_back("done");
    };
    owner->StartCoroutine(parent(owner));
    Frame(3);
    EXPECT_TRUE(owner->log.empty());
    flag = true;
    Frame();
    // One frame is enough for both entries: the child's first step runs in the same frame in which
    // the condition is seen.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"flag seen", "child start"}));
    // Covers both 0.1 s waits of the child, with room for the frames they are rounded up to.
    FrameLoop::RunFor(0.5f);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"flag seen", "child start", "child end", "parent after child",
                                                    "child start", "child end", "done"}));
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST_F(SequenceTest, AChildThatEndsAtOnceDoesNotSuspendItsParent) {
    auto quick = [](Owner* o) -> Sequence {
        o->log.push_back("quick");
        co_return;
    };
    auto parent = [&](Owner* o) -> Sequence {
        co_await quick(o);
        o->log.push_back("parent");
    };
    owner->StartCoroutine(parent(owner));
    // No frame has run here: a child that ends without waiting lets the parent go on within
    // StartCoroutine.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"quick", "parent"}));
}

struct StopCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture; they get all they need
    // as arguments.
    void (*stop)(GameObject*, Owner*);
    bool keepsRunning;
};

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, StopsOrKeepsGoing) {
    owner->StartCoroutine(Counter(owner));
    Frame(2);
    ASSERT_EQ(owner->ticks, 2);
    GetParam().stop(go, owner);
    Frame(3);
    if (GetParam().keepsRunning) {
        // Two ticks before the stop and three after it.
        EXPECT_EQ(owner->ticks, 5);
    } else {
        // Destruction is applied in step 8 of the frame it was asked in; nothing resumes after.
        EXPECT_LE(owner->ticks, 3);
        int before = owner ? owner->ticks : 0;
        (void)before;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SequenceStopTest,
    ::testing::Values(StopCase{"disable", [](GameObject*, Owner* o) { o->SetEnabled(false); }, true},
                      StopCase{"stopAll", [](GameObject*, Owner* o) { o->StopAllCoroutines(); }, false},
                      StopCase{"deactivate", [](GameObject* g, Owner*) { g->SetActive(false); }, false},
                      StopCase{"deactivateParent",
                               [](GameObject* g, Owner*) {
                                   // Only the new parent is switched off; the owner's object stops
                                   // because it is inactive through its parent.
                                   auto* p = GameObject::Create("parent");
                                   g->transform().SetParent(&p->transform());
                                   p->SetActive(false);
                               },
                               false}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

TEST_F(SequenceTest, NeverResumesAfterItsComponentIsDestroyed) {
    // Static, so the lambda can count without a capture. The value outlives a test run, hence the
    // reset below.
    static int resumed = 0;
    resumed = 0;
    auto seq = []() -> Sequence {
        co_await WaitForSeconds(0.1f);
        ++resumed;
    };
    owner->StartCoroutine(seq());
    owner->StartCoroutine(seq());
    // Asked for before the 0.1 s are over, so both sequences are still waiting when their
    // component goes.
    Destroy(owner);
    FrameLoop::RunFor(1.f);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
    // The object itself survives. From here owner points to a destroyed component and must not be
    // used.
    EXPECT_EQ(go->GetComponent<Owner>(), nullptr);
}

TEST_F(SequenceTest, StoppingItselfFromInsideIsSafe) {
    auto seq = [](Owner* o) -> Sequence {
        co_await WaitFrame{};
        o->log.push_back("before stop");
        // Stopping does not cut off the step that is running; it only keeps the sequence from
        // resuming after its next wait.
        o->StopAllCoroutines();
        o->log.push_back("rest of the step runs");
        co_await WaitFrame{};
        o->log.push_back("never");
    };
    owner->StartCoroutine(seq(owner));
    Frame(3);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"before stop", "rest of the step runs"}));
}

TEST_F(SequenceTest, FaultInASequenceIsLoggedAndEndsOnlyThatSequence) {
    auto bad = []() -> Sequence {
        co_await WaitFrame{};
        throw std::runtime_error("broken step");
    };
    // Must exist before the frames run, so that it catches the message logged when the step
    // throws.
    LogCapture log;
    owner->StartCoroutine(bad());
    owner->StartCoroutine(Counter(owner));
    Frame(3);
    EXPECT_TRUE(log.Contains("broken step"));
    // Started after the faulty sequence, this one still gets its tick in all three frames.
    EXPECT_EQ(owner->ticks, 3);
}

TEST_F(SequenceTest, InvokeByNameAndCancel) {
    owner->Invoke("Ping", 0.2f);
    owner->Invoke("Ping", 0.4f);
    EXPECT_TRUE(owner->IsInvoking("Ping"));
    FrameLoop::RunFor(0.3f);
    EXPECT_EQ(owner->log.size(), 1u);
    owner->CancelInvoke("Ping");
    // 0.8 s have now passed in all, well beyond the 0.4 s of the cancelled call.
    FrameLoop::RunFor(0.5f);
    EXPECT_EQ(owner->log.size(), 1u);
    EXPECT_FALSE(owner->IsInvoking("Ping"));
    // StopAllCoroutines leaves delayed calls alone; deactivation too.
    owner->Invoke("Ping", 0.1f);
    owner->StopAllCoroutines();
    go->SetActive(false);
    FrameLoop::RunFor(0.2f);
    // One Ping from before the cancel and one that arrived although the object was inactive.
    EXPECT_EQ(owner->log.size(), 2u);
}

TEST_F(SequenceTest, HandleReportsRunningAndCanBeAwaited) {
    SequenceHandle h = owner->StartCoroutine(Steps(owner));
    EXPECT_TRUE(h.running());
    // The handle is taken by value, so the waiting coroutine keeps its own copy.
    auto waiter = [](Owner* o, SequenceHandle other) -> Sequence {
        co_await other;
        o->log.push_back("other ended");
    };
    owner->StartCoroutine(waiter(owner, h));
    // Long enough for the 0.5 s wait and the extra frame in Steps, after which the waiter can
    // continue.
    FrameLoop::RunFor(1.f);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(owner->log.back(), "other ended");
}

}  // namespace
