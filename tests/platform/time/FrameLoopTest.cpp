/*
 * Pins down the order in which a frame calls components and resumes sequences. Recorder components
 * and the Waits sequence append a line to the shared g_log for each step, and a test drives
 * FrameLoop with chosen frame lengths, then compares what Take returns. Take also empties the log,
 * so each comparison covers just what happened since the last one. A frame of length 0 runs no
 * fixed step, which keeps FixedUpdate out of tests that are not about it.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Sequence.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
public:
    // Awake and OnEnable run inside AddComponent on an active object, before a test can set the
    // id, so those two lines show "r".
    std::string id = "r";
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// The tag is taken by value because the coroutine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
Sequence Waits(std::string tag) {
    co_await WaitFixedStep{};
    g_log.push_back(tag + ".fixed");
    co_await WaitFrame{};
    g_log.push_back(tag + ".frame");
    co_await WaitEndOfFrame{};
    g_log.push_back(tag + ".endOfFrame");
}

class FrameLoopTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

TEST_F(FrameLoopTest, CreationWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // 0.03 s covers one fixed step of 0.02 s.
    FrameLoop::RunFrame(0.03f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameLoopTest, StepsRunInTheDocumentedOrder) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // Gets Start out of the way, so that the next frame shows its regular steps alone.
    FrameLoop::RunFrame(0.f);  // Start
    Take();
    r->StartCoroutine(Waits("seq"));
    // Destroy takes effect late in the frame: the object still gets its updates before OnDisable
    // and OnDestroy.
    Destroy(go);
    FrameLoop::RunFrame(0.02f);
    // The sequence is stopped by destruction in step 8, before it reaches the end of the frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.FixedUpdate", "seq.fixed", "r.Update", "r.LateUpdate",
                                                "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameLoopTest, SequenceWaitsResumeAtTheirPhase) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->id = "x";
    FrameLoop::RunFrame(0.f);
    Take();
    r->StartCoroutine(Waits("seq"));
    FrameLoop::RunFrame(0.02f);
    // The wait for a frame begins during this frame's fixed step, so it is not met by the Update
    // that follows but by the next frame's.
    EXPECT_EQ(Take(), (std::vector<std::string>{"x.FixedUpdate", "seq.fixed", "x.Update", "x.LateUpdate"}));
    FrameLoop::RunFrame(0.f);  // no fixed step in this frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"x.Update", "seq.frame", "x.LateUpdate", "seq.endOfFrame"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeAndAreCapped) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    FrameLoop::RunFrame(0);
    int fixed = 0;
    for (int i = 0; i < 60; ++i) {
        Take();
        FrameLoop::RunFrame(1.f / 60.f);
        // Take has emptied the log before the frame, so this adds the fixed steps of one frame,
        // which may be 0 or more.
        for (auto& l : g_log) fixed += l == "r.FixedUpdate";
    }
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50.
    EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    (void)r;
    // A long stall does not run an unbounded number of steps.
    uint64_t before = Time::fixedStepCount();
    // Without a cap, 0.25 s would call for 0.25 / 0.02 = 12 steps.
    FrameLoop::RunFrame(0.25f);
    EXPECT_LE(Time::fixedStepCount() - before, static_cast<uint64_t>(FrameLoop::kMaxFixedSteps));
}

TEST_F(FrameLoopTest, InactiveOrDisabledComponentsStartWhenTheyBecomeActive) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    FrameLoop::RunFrame(0);
    EXPECT_TRUE(Take().empty());  // not even Awake while inactive
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Disabled before its first frame, so Start is still owed. It comes with the first frame after
    // the component is enabled again, while OnEnable is called at once.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
    FrameLoop::RunFrame(0);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    FrameLoop::RunFrame(0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameLoopTest, AComponentWaitingManyFramesStartsInItsPlaceInTheQueue) {
    auto* waiting = GameObject::Create("w")->AddComponent<Recorder>();
    waiting->id = "w";
    waiting->SetEnabled(false);
    FrameLoop::RunFrame(0);
    for (int i = 0; i < 5; ++i) FrameLoop::RunFrame(1.f / 60);  // nothing new: the queue is not walked
    Take();
    // Made before it turns on, but queued after it: it still starts first.
    auto* late = GameObject::Create("n")->AddComponent<Recorder>();
    late->id = "n";
    // From here both components are due to start in the same frame.
    waiting->SetEnabled(true);
    FrameLoop::RunFrame(1.f / 60);
    std::vector<std::string> starts;
    for (const std::string& e : Take())
        if (e.ends_with(".Start")) starts.push_back(e);
    // The one created first starts first, however long it was disabled.
    EXPECT_EQ(starts, (std::vector<std::string>{"w.Start", "n.Start"}));
}

TEST_F(FrameLoopTest, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    struct Spawner : Recorder {
        bool spawned = false;
        void Update() override {
            // Logged before spawning, so a.Update stands ahead of the new component's Awake in the
            // expected list.
            Recorder::Update();
            if (!spawned) {
                spawned = true;
                auto* c = GameObject::Create("late")->AddComponent<Recorder>();
                c->id = "late";
            }
        }
    };
    auto* a = GameObject::Create("a")->AddComponent<Spawner>();
    a->id = "a";
    auto* b = GameObject::Create("b")->AddComponent<Recorder>();
    b->id = "b";
    Take();
    FrameLoop::RunFrame(0);
    // The new component wakes in the middle of the updates but gets neither Update nor LateUpdate
    // in this frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "r.Awake", "r.OnEnable",
                                                "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    FrameLoop::RunFrame(0);
    // Its Start now comes before all the updates, and it takes the last place in each phase.
    EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "a.Update", "b.Update", "late.Update",
                                                "a.LateUpdate", "b.LateUpdate", "late.LateUpdate"}));
}

TEST_F(FrameLoopTest, ExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created first, so its exception is thrown before the good object's Update is due.
    GameObject::Create("bad")->AddComponent<Faulty>();
    auto* r = GameObject::Create("good")->AddComponent<Recorder>();
    LogCapture log;
    Frame(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("bad"));
    // One update in each of the two frames: the exception cost the other object nothing.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Update"), 2);
    (void)r;
}

}  // namespace
