/*
 * Runs Animation components frame by frame and checks what their clips do to objects: the values
 * curves write, when a play ends or loops, which events are sent, and what happens to bad input.
 * Most of the playback tests use one simple clip that raises an object by 1 in a second, so the
 * object's height reads directly as the time played. With frames of 1/60 s, 30 frames after Play
 * mean a height of 0.5. Small helper components receive clip events by name and can start clips
 * from inside a handler. The last tests load clips from JSON and check both the parsed result and
 * the reason given when loading is refused.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnJson.h"
#include "TestTint.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiator.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Notes the clip events sent to its object, with the frame each arrived in; "Again" restarts
// the clip from its handler.
class ClipEventLog : public Component {
public:
    std::vector<std::pair<std::string, int>> got;
    void Note(const char* what) { got.emplace_back(what, static_cast<int>(Time::frameCount())); }
    void Hit() { Note("Hit"); }
    void Stop() { Note("Stop"); }
    void Again() {
        Note("Again");
        // Calls Play while the Animation is still handling the event that led here, so the restart
        // happens in the middle of its own update.
        GetComponent<Animation>()->Play("Bob");
    }
    // A clip event carries just a string; these entries tie each string to the method it calls.
    template <class B>
    static void Reflect(B& b) {
        b.Message("Hit", &ClipEventLog::Hit)
            .Message("Stop", &ClipEventLog::Stop)
            .Message("Again", &ClipEventLog::Again);
    }
};
HEXPOP_COMPONENT(ClipEventLog);

// On "Go", starts "Bob" on the other objects' Animations.
class StartsOthers : public Component {
public:
    // Filled in by the test before the clip with the "Go" event is played.
    std::vector<Ref<Animation>> others;
    void Go() {
        for (auto& o : others) o->Play("Bob");
    }
    template <class B>
    static void Reflect(B& b) {
        b.Message("Go", &StartsOthers::Go);
    }
};
HEXPOP_COMPONENT(StartsOthers);

// Holds the object under test and the helpers that build and read it. MakeBob points object at the
// newest Bobber, so after several calls Y() reads the last one made; a test that needs an earlier
// one must keep its own pointer.
class AnimationTest : public enginetest::EngineTest {
protected:
    // "Bob" raises the object by 1 over 1 s, once or looping.
    Animation* MakeBob(bool loop) {
        object = GameObject::Create("Bobber");
        auto* anim = object->AddComponent<Animation>();
        AnimationClip bob("Bob", loop);
        // The linear curve makes height equal to time, which lets the tests read the play position
        // from Y().
        bob.SetCurve(ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
        anim->AddClip(bob);
        return anim;
    }
    float Y() const { return object->transform().localPosition().y; }
    GameObject* object = nullptr;
};

// Follows one play through start, stop and restart. The restart is told apart from a resume by the
// height after one more frame: 1/60, where going on from the stop would give 31/60.
TEST_F(AnimationTest, PlayStopAndIsPlaying) {
    Animation* anim = MakeBob(false);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("Bob"));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->IsPlaying("Bob"));
    EXPECT_FALSE(anim->IsPlaying("Other"));
    Frame(30);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    Frame(10);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);  // stopping keeps the values
    anim->Play("Bob");              // starts again from the beginning
    Frame(1);
    EXPECT_NEAR(Y(), 1.f / 60.f, 1e-4f);
}

TEST_F(AnimationTest, OnceEndsOnItsLastValues) {
    Animation* anim = MakeBob(false);
    anim->Play("Bob");
    // After 59 frames the play stands at 59/60 s, just short of the end; the 60th frame reaches
    // it, writes the last value and ends the play.
    Frame(59);
    EXPECT_TRUE(anim->isPlaying());
    Frame(1);
    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1);
    Frame(30);
    EXPECT_FLOAT_EQ(Y(), 1);
}

TEST_F(AnimationTest, LoopStartsOver) {
    Animation* anim = MakeBob(true);
    anim->Play("Bob");
    // 75 frames are 1.25 s, so the second round stands at 0.25.
    Frame(75);
    EXPECT_TRUE(anim->IsPlaying("Bob"));
    EXPECT_NEAR(Y(), 0.25f, 1e-4f);
    // At 120 frames the play is on the seam between rounds, where the first value must show (0)
    // and not the last (1).
    Frame(45);  // exactly two rounds
    EXPECT_NEAR(Y(), 0.f, 1e-4f);
    EXPECT_TRUE(anim->isPlaying());
}

// Each case gives the clip its own events, runs a number of frames and compares the names
// received, in order. The first case lists its events out of time order and runs for twice the
// clip's length, so it also shows that events go out by time and that an ended play sends nothing
// more. The 150 frames of the second case are 2.5 s, which passes 0.25, 1.25 and 2.25: three hits.
TEST_F(AnimationTest, ClipEventsAreSentOnceEachAsThePlayPassesThem) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<ClipEvent> events;
        float frameTime;
        int frames;
        std::vector<std::string> expected;
    };
    // In the case with long frames, the first frame covers 0 to 0.25 s and passes both events; the
    // fifth covers 1 to 1.25 s and passes them again at 1.1 and 1.2. In the last case 125 frames
    // are about 2.08 s, so the end of a round is passed twice.
    const Case cases[] = {
        {"once: at the start, midway and at the end",
         false,
         {{1, "Stop"}, {0, "Hit"}, {0.5f, "Hit"}},
         1.f / 60,
         120,
         {"Hit", "Hit", "Stop"}},
        {"a loop sends them every round", true, {{0.25f, "Hit"}}, 1.f / 60, 150, {"Hit", "Hit", "Hit"}},
        // Frames of 0.25 s: the fifth goes on past the end of the first round.
        {"a long frame passes several at once",
         true,
         {{0.1f, "Hit"}, {0.2f, "Stop"}},
         0.25f,
         6,
         {"Hit", "Stop", "Hit", "Stop"}},
        {"an event at the end of a loop is sent once a round",
         true,
         {{1, "Stop"}},
         1.f / 60,
         125,
         {"Stop", "Stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animation* anim = MakeBob(c.loop);
        auto* log = object->AddComponent<ClipEventLog>();
        // The clip is copied, given its events and added again under the same name, so that
        // Play("Bob") finds the one with events.
        AnimationClip clip = *anim->GetClip("Bob");
        clip.events = c.events;
        anim->AddClip(clip);
        anim->Play("Bob");
        // Frames are run directly because their length differs from case to case.
        for (int i = 0; i < c.frames; ++i) FrameLoop::RunFrame(c.frameTime);
        std::vector<std::string> names;
        for (auto& [n, frame] : log->got) names.push_back(n);
        EXPECT_EQ(names, c.expected);
        Destroy(object);
        Frame();
    }
}

TEST_F(AnimationTest, AClipRestartedFromItsOwnEventPlaysOnFromTheStart) {
    Animation* anim = MakeBob(false);
    auto* log = object->AddComponent<ClipEventLog>();
    AnimationClip clip = *anim->GetClip("Bob");
    clip.events = {{1, "Again"}};
    anim->AddClip(clip);
    anim->Play("Bob");
    // The 60th frame reaches the end and sends "Again", whose handler calls Play before the ending
    // of the first play is finished.
    Frame(60);
    ASSERT_EQ(log->got.size(), 1u);
    EXPECT_TRUE(anim->IsPlaying("Bob")) << "the restarted play is not stopped by the end of the first";
    // The second play started from 0 in frame 60, so 30 frames bring it to 0.5 and another 30 to
    // its end, where the event is sent a second time.
    Frame(30);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);
    Frame(30);
    EXPECT_EQ(log->got.size(), 2u);
}

// Clips advance in the order their Animations were switched on, as a walk over all of them would:
// one started by an earlier one's event shows its first pose in the same frame if it comes later
// in that order, in the next frame if it comes before.
TEST_F(AnimationTest, AClipStartedByAnotherMovesInTheOrderOfSwitchingOn) {
    Animation* early = MakeBob(false);
    GameObject* earlyObject = object;
    Animation* starter = MakeBob(false);
    auto* go = object->AddComponent<StartsOthers>();
    AnimationClip clip = *starter->GetClip("Bob");
    // An event at time 0 is sent in the starter's first frame, so the other two are started while
    // that frame's walk over the Animations is under way.
    clip.events = {{0, "Go"}};
    starter->AddClip(clip);
    Animation* late = MakeBob(false);
    go->others = {Ref<Animation>(early), Ref<Animation>(late)};
    Frame();
    for (Animation* a : {early, starter, late}) {
        // The clip only gives heights from 0 to 1, so -1 marks an object that no pose has reached
        // yet.
        a->transform().SetLocalPosition({0, -1, 0});
        a->SetEnabled(false);
    }
    // With the three switched off first, this loop alone sets their order: early, starter, late.
    for (Animation* a : {early, starter, late}) a->SetEnabled(true);
    // Y() reads the late object, the last one made, so the early one needs a reader of its own.
    auto earlyY = [&] { return earlyObject->transform().localPosition().y; };
    starter->Play("Bob");
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0) << "the later one";
    EXPECT_FLOAT_EQ(earlyY(), -1) << "the earlier one";
    // The early one showed no pose in the first frame, yet its time counts from there, so both now
    // stand at 1/60.
    Frame();  // both began in the first frame
    EXPECT_NEAR(earlyY(), 1.f / 60, 1e-4f);
    EXPECT_NEAR(Y(), 1.f / 60, 1e-4f);
}

TEST_F(AnimationTest, UnknownClipIsRefused) {
    Animation* anim = MakeBob(false);
    // The capture must exist before Play, which both logs the unknown name and returns false.
    LogCapture log;
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(log.Contains("no clip named \"Nope\""));
    EXPECT_FALSE(anim->isPlaying());
}

// Only the enabled frames count: 15 before and 15 after the pause make 0.5. Had time run on while
// disabled, the 60 frames would have finished the clip at 1.
TEST_F(AnimationTest, PausesWhileDisabled) {
    Animation* anim = MakeBob(false);
    anim->Play("Bob");
    Frame(15);
    anim->SetEnabled(false);
    Frame(30);
    anim->SetEnabled(true);
    Frame(15);
    EXPECT_NEAR(Y(), 0.5f, 1e-4f);
}

// A path leads from the Animation's own object down through child names, and a curve without a
// path drives that object itself. At 30 frames each linear curve is half way, for example 45 of 90
// degrees for the arm and a scale of 2 between 1 and 3.
TEST_F(AnimationTest, CurvesDrivePartsByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", root);
    GameObject* arm = GameObject::Create("Arm", body);
    auto* tint = arm->AddComponent<animtest::TestTint>();
    auto* anim = root->AddComponent<Animation>();
    AnimationClip wave("Wave");
    wave.SetCurve("Body", ClipProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 4))
        .SetCurve("Body/Arm", ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90))
        .SetCurve("Body/Arm", ClipProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3))
        .SetCurve("Body/Arm", ClipProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0))
        .SetCurve(ClipProperty::ScaleX, AnimationCurve::Constant(0, 1, 2));
    anim->AddClip(wave);
    anim->Play("Wave");
    Frame(30);
    EXPECT_NEAR(body->transform().localPosition().x, 2, 1e-4f);
    EXPECT_NEAR(arm->transform().localRotation().ZDegrees(), 45, 1e-3f);
    EXPECT_NEAR(arm->transform().localScale().y, 2, 1e-4f);
    EXPECT_EQ(arm->transform().localScale().x, 1);  // untouched channels stay
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(tint->color.r, 1);
    EXPECT_EQ(root->transform().localScale().x, 2);
}

// Both kinds of missing target are covered: a child that does not exist, and a property with
// nothing on the object to take it. Neither stops the clip from playing.
TEST_F(AnimationTest, MissingPartsAreReportedWhenPlayed) {
    GameObject* root = GameObject::Create("Root");
    auto* anim = root->AddComponent<Animation>();
    AnimationClip c("Fade");
    c.SetCurve("Ghost", ClipProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1))
        .SetCurve(ClipProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));  // no colour target
    anim->AddClip(c);
    // Opened after AddClip, so the messages it holds come from Play.
    LogCapture log;
    anim->Play("Fade");
    EXPECT_TRUE(log.Contains("Ghost (localPosition.x)"));
    // The dot stands for the Animation's own object, where the path is empty.
    EXPECT_TRUE(log.Contains(". (color.a)"));
    Frame(10);  // and skipped while it plays
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, ClipsFromDataPlayAutomaticallyAndSurviveCopies) {
    GameObject* o = animtest::SpawnJson(R"({
      "name": "Thrower",
      "components": [{"type": "Animation", "playAutomatically": "Idle", "clips": [
        {"name": "Idle", "loop": true, "curves": [
          {"property": "localPosition.y", "tangents": "linear", "keys": [[0, 0], [1, 2], [2, 0]]}]},
        {"name": "Throw", "curves": [
          {"path": "Arm", "property": "rotation.z", "keys": [[0.4, -30], [0, 0, 0, 10]]}]}]}],
      "children": [{"name": "Arm"}]})"_json);
    auto* anim = o->GetComponent<Animation>();
    ASSERT_EQ(anim->clips.size(), 2u);
    const AnimationClip& idle = anim->clips[0];
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.length(), 2);
    // The first segment rises from 0 to 2 in 1 s, hence a slope of 2.
    EXPECT_FLOAT_EQ(idle.curves[0].curve[0].outTangent, 2);  // "linear" slopes
    const AnimationClip& thr = anim->clips[1];
    EXPECT_FALSE(thr.loop);
    EXPECT_EQ(thr.curves[0].path, "Arm");
    EXPECT_EQ(thr.curves[0].property, ClipProperty::RotationZ);
    // Keys are sorted; explicit slopes kept, bare keys flat.
    EXPECT_EQ(thr.curves[0].curve[0], (Keyframe{0, 0, 0, 10}));
    // This key came first in the data but has the later time, so it is now second.
    EXPECT_EQ(thr.curves[0].curve[1], (Keyframe{0.4f, -30, 0, 0}));

    Frame(30);  // Start plays Idle in the first frame, which shows its first pose
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // Of the 30 frames the first shows the pose at time 0, leaving 29 that move it, at 2 units per
    // second.
    EXPECT_NEAR(o->transform().localPosition().y, 2 * 29.f / 60.f, 1e-4f);

    // The copy is made while Idle is playing; what is compared is the clip data and the name of
    // the automatic clip, not the play position.
    GameObject* copy = Instantiator::Instantiate(o);
    auto* copied = copy->GetComponent<Animation>();
    EXPECT_EQ(copied->clips, anim->clips);
    EXPECT_EQ(copied->playAutomatically, "Idle");
}

// A faulty value for the "clips" field, as JSON text, and a piece of the message that must come
// back.
struct BadClip {
    const char* clips;
    const char* error;
};

// EngineTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AnimationBadData : public enginetest::EngineTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(AnimationBadData, IsRefusedWithAReason) {
    // Wraps the faulty clips in an otherwise plain object, so that loading gets as far as the clip
    // data.
    nlohmann::json obj = {
        {"name", "O"},
        {"components", {{{"type", "Animation"}, {"clips", nlohmann::json::parse(GetParam().clips)}}}}};
    try {
        animtest::SpawnJson(obj);
        // Reached only if loading did not throw. A different exception type passes the handler
        // below and fails the test as well.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().error), std::string::npos) << e.what();
        // Besides the reason, the message must name the field, so that whoever edits the data can
        // find the place.
        EXPECT_NE(std::string(e.what()).find("field 'clips'"), std::string::npos) << e.what();
    }
}

// The rows go from the clip itself through its events to its curves and keys. The last one repeats
// a property on the same object, where two curves would both write color.a.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationBadData,
    ::testing::Values(
        BadClip{R"([{"curves": []}])", "a clip needs a \"name\""},
        BadClip{R"([{"name": "A", "speed": 2}])", "unknown key \"speed\""},
        BadClip{R"([{"name": "A", "events": [{"time": 0.5}]}])", "a clip event must be"},
        BadClip{R"([{"name": "A", "events": [{"time": -1, "function": "Hit"}]}])", "must not be negative"},
        BadClip{R"([{"name": "A", "curves": [{"property": "position.q", "keys": [[0, 1]]}]}])",
                "unknown clip property \"position.q\""},
        BadClip{R"([{"name": "A", "curves": [{"property": "color.a", "keys": [[0, 1, 2]]}]}])",
                "[time, value] or [time, value, inSlope, outSlope]"},
        BadClip{R"([{"name": "A", "curves": [{"property": "color.a", "keys": []}]}])", "needs \"keys\""},
        BadClip{R"([{"name": "A", "curves": [{"property": "color.a", "keys": [[0, 1], [0, 2]]}]}])",
                "two keys at time 0"},
        BadClip{
            R"([{"name": "A", "curves": [{"property": "color.a", "tangents": "wiggly", "keys": [[0, 1]]}]}])",
            "\"tangents\" must be"},
        BadClip{R"([{"name": "A", "curves": [{"property": "color.a", "keys": [[0, 1]]},
                                            {"property": "color.a", "keys": [[1, 0]]}]}])",
                "two curves for color.a"}));

}  // namespace
