/*
 * Steps an Animator through its state graph frame by frame and checks the current state, the
 * playing clip and the list of states entered. The fixture puts an Animation with two clips and an
 * Animator on one object; states name their clips, and the tests push the graph on with triggers,
 * parameters and Play. Transitions are taken while a frame runs, so a test sets its input, calls
 * Frame and then checks, whereas Play changes the state at once. The last three tests bring their
 * own graphs, from JSON or built by hand, to cover loading, refused data and reports at start.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnJson.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A thrower: Idle loops, Throw (0.5 s) plays once and goes back to Idle; Win and Lose are
// clip-less states reachable from anywhere.
class AnimatorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* o = GameObject::Create("Thrower");
        anim = o->AddComponent<Animation>();
        AnimationClip idle("Idle", true);
        idle.SetCurve(ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
        AnimationClip thr("Throw");
        // At 60 frames a second the 0.5 s swing takes 30 frames, which the exit time test counts
        // on.
        thr.SetCurve(ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 0.5f, -90));
        anim->AddClip(idle);
        anim->AddClip(thr);
        animator = o->AddComponent<Animator>();
        // Each pair is a state name and a clip name. No default state is set here, and the first
        // frame enters Idle, the first in the list.
        animator->states = {{"Idle", "Idle"}, {"Throw", "Throw"}, {"Win", ""}, {"Lose", ""}};
        // The Lose transition needs both of its conditions at once. The "*" entries stand last,
        // yet they are tried before those of the current state, so list order does not decide
        // between the two kinds.
        animator->transitions = {
            {.from = "Idle", .to = "Throw", .trigger = "Throw"},
            {.from = "Throw", .to = "Idle", .exitTime = true},
            {.from = "*", .to = "Win", .trigger = "Win"},
            {.from = "*",
             .to = "Lose",
             .conditions = {{"lives", AnimatorCondition::Op::Equals, 0},
                            {"started", AnimatorCondition::Op::True}}},
        };
        animator->onStateEnter.Add([this](const std::string& s) { entered.push_back(s); });
    }
    Animation* anim = nullptr;
    Animator* animator = nullptr;
    // Names in order of entry. A state entered again is listed again, so this also shows restarts
    // that currentState would hide.
    std::vector<std::string> entered;
};

using Names = std::vector<std::string>;

TEST_F(AnimatorTest, EntersTheDefaultStateOnItsFirstFrame) {
    EXPECT_EQ(animator->currentState(), "");
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_EQ(entered, Names{"Idle"});
}

TEST_F(AnimatorTest, TriggerEntersTheStateInTheNextFrameAndIsUsedUp) {
    Frame(1);
    animator->SetTrigger("Throw");
    // Setting the trigger only marks it; the state must not change before the next frame.
    EXPECT_TRUE(animator->IsInState("Idle"));
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Throw"));
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    EXPECT_FALSE(animator->IsTriggerSet("Throw"));
    EXPECT_EQ(entered, (Names{"Idle", "Throw"}));
}

TEST_F(AnimatorTest, ResetTriggerCancels) {
    Frame(1);
    animator->SetTrigger("Throw");
    animator->ResetTrigger("Throw");
    // Several frames, so that a trigger merely put off by a frame or two would show up as well.
    Frame(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(entered, Names{"Idle"});
}

TEST_F(AnimatorTest, ExitTimeGoesOnWhenTheClipHasEnded) {
    Frame(1);
    animator->SetTrigger("Throw");
    Frame(1);
    // Frame 1 entered Idle and the next one Throw, so these 30 frames bring the clip to exactly
    // 0.5 s. The exit is taken one frame later; leaving in the same frame would mean that the -90
    // degree pose is never seen.
    Frame(30);  // the 0.5 s clip shows its last pose in this frame
    EXPECT_TRUE(animator->IsInState("Throw"));
    EXPECT_NEAR(animator->transform().localRotation().ZDegrees(), -90, 1e-3f);
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(entered, (Names{"Idle", "Throw", "Idle"}));
}

// A trigger that no transition can use yet is kept, not dropped. In Win both triggers stay
// pending; after Play("Idle") both could fire, and Win is taken because any-state transitions are
// tried first.
TEST_F(AnimatorTest, TriggerWaitsForAStateThatCanTakeIt) {
    Frame(1);
    animator->SetTrigger("Win");
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Win"));
    animator->SetTrigger("Throw");  // Win has no way to Throw: the trigger stays set
    animator->SetTrigger("Win");    // an any-state transition does not restart its own state
    Frame(3);
    EXPECT_EQ(entered, (Names{"Idle", "Win"}));
    EXPECT_TRUE(animator->IsTriggerSet("Throw"));
    animator->Play("Idle");  // at once
    EXPECT_TRUE(animator->IsInState("Idle"));
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Win"));  // any-state transitions come first
    Frame(1);
    EXPECT_EQ(entered, (Names{"Idle", "Win", "Idle", "Win"}));
}

// Each half of the Lose condition is tried alone before both hold together. With lives 0 and
// started false nothing happens, nor with lives 2 and started true; only lives 0 with started true
// leads to Lose.
TEST_F(AnimatorTest, ConditionsOnParameters) {
    Frame(1);
    animator->SetInteger("lives", 0);  // "started" is still false
    Frame(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetBool("started", true);
    animator->SetInteger("lives", 2);
    Frame(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("lives", 0);
    Frame(1);
    EXPECT_TRUE(animator->IsInState("Lose"));
    // Unlike a trigger, a parameter is not used up by the transition it allowed.
    EXPECT_EQ(animator->GetInteger("lives"), 0);
    EXPECT_TRUE(animator->GetBool("started"));
}

// Both reports come from the calls themselves: no frame has run, and the state is still empty
// afterwards.
TEST_F(AnimatorTest, UnknownNamesAreReported) {
    LogCapture log;
    animator->SetTrigger("Jump");
    animator->Play("Fly");
    EXPECT_TRUE(log.Contains("no transition uses trigger \"Jump\""));
    EXPECT_TRUE(log.Contains("no state named \"Fly\""));
    EXPECT_EQ(animator->currentState(), "");
}

TEST_F(AnimatorTest, GraphFromDataAndTriggersByMessage) {
    GameObject* o = animtest::SpawnJson(R"({
      "name": "Freed",
      "components": [
        {"type": "Animation", "clips": [{"name": "Hop", "curves": [
          {"property": "localPosition.y", "keys": [[0, 0], [0.1, 1]]}]}]},
        {"type": "Animator", "defaultState": "Caged",
         "states": ["Caged", {"name": "Hop", "clip": "Hop"}, "Gone"],
         "transitions": [
           {"from": "Caged", "to": "Hop", "trigger": "Free"},
           {"from": "Hop", "to": "Gone"},
           {"from": "*", "to": "Caged", "conditions": [{"parameter": "caught", "op": "greater", "value": 2}]}]}]})"_json);
    auto* a = o->GetComponent<Animator>();
    // Must be an ASSERT, since the next lines index into the list.
    ASSERT_EQ(a->transitions.size(), 3u);
    EXPECT_TRUE(a->transitions[1].waitsForExit());  // no trigger, no condition
    EXPECT_EQ(a->transitions[2].conditions[0].op, AnimatorCondition::Op::Greater);
    Frame(1);
    EXPECT_TRUE(a->IsInState("Caged"));
    // The trigger name travels as the message's argument. That Hop is entered a frame later proves
    // it reached SetTrigger.
    EXPECT_EQ(o->SendMessage("SetTrigger", std::string("Free")), 1);
    Frame(1);
    EXPECT_TRUE(a->IsInState("Hop"));
    // Hop lasts 0.1 s, which is 6 frames, and the exit comes one frame after the end: 7 in all.
    Frame(7);
    EXPECT_TRUE(a->IsInState("Gone"));
}

TEST_F(AnimatorTest, BadGraphDataIsRefused) {
    // Gives back the LoadError text, or "loaded" if nothing was thrown. A graph accepted by
    // mistake therefore fails the find below instead of passing unnoticed.
    auto load = [](const char* transitions) {
        nlohmann::json obj = {{"name", "O"},
                              {"components",
                               {{{"type", "Animator"},
                                 {"states", {"A"}},
                                 {"transitions", nlohmann::json::parse(transitions)}}}}};
        try {
            animtest::SpawnJson(obj);
        } catch (const LoadError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    EXPECT_NE(load(R"([{"from": "A"}])").find("needs a \"to\""), std::string::npos);
    EXPECT_NE(load(R"([{"to": "A", "conditions": [{"parameter": "x", "op": "about"}]}])")
                  .find("unknown condition op"),
              std::string::npos);
    EXPECT_NE(
        load(R"([{"to": "A", "conditions": [{"parameter": "x", "op": "less"}]}])").find("needs a \"value\""),
        std::string::npos);
    // Unknown keys are an error, not skipped, so a misspelt key in the data cannot silently change
    // a graph.
    EXPECT_NE(load(R"([{"to": "A", "after": 2}])").find("unknown key \"after\""), std::string::npos);
}

TEST_F(AnimatorTest, BrokenGraphIsReportedAtStart) {
    LogCapture log;
    GameObject* o = GameObject::Create("Broken");
    auto* a = o->AddComponent<Animator>();
    // The object has no Animation, so this clip can never play. The state is entered all the same,
    // as the last check shows.
    a->states = {{"A", "Missing"}};
    a->transitions = {{.from = "A", .to = "Nowhere", .trigger = "Go"}};
    Frame(1);
    EXPECT_TRUE(log.Contains("transition to unknown state \"Nowhere\""));
    EXPECT_TRUE(log.Contains("has no Animation"));
    a->SetTrigger("Go");
    Frame(2);  // the broken transition is never taken
    EXPECT_TRUE(a->IsInState("A"));
}

}  // namespace
