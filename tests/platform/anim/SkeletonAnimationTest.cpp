/*
 * Plays named clips over a small tree of objects through SkeletonAnimation and checks the poses,
 * the current animation and the completion list. Curves address child objects by their path below
 * the root, such as "Body/ArmR". SetAnimation starts a clip at once and drops the queue,
 * AddAnimation lets one follow, and frames carry the track forward until a single play completes
 * or a loop ends its round. Parts that the new clip does not move go back to their setup pose,
 * which the fixture makes visible by placing the body off zero.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnJson.h"
#include "TestTint.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A thrower made of a body and an arm: "Idel" bobs the body (1 s loop), "Throw" swings the arm
// (0.5 s), "Win" raises the arm and fades the body.
class SkeletonAnimationTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Thrower");
        body = GameObject::Create("Body", root);
        // The setup height is 0.2 while the Idel curve starts at 0, so a body put back in its
        // setup pose can be told from one left at the start of the clip.
        body->transform().SetLocalPosition({0, 0.2f});
        arm = GameObject::Create("ArmR", body);
        // Gives the ColorA curve of Win something to write to; its alpha is 1 before any clip
        // runs.
        tint = body->AddComponent<animtest::TestTint>();
        skel = root->AddComponent<SkeletonAnimation>();
        AnimationClip idle("Idel");
        idle.SetCurve("Body", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
        AnimationClip thr("Throw");
        thr.SetCurve("Body/ArmR", ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 0.5f, -90));
        AnimationClip win("Win");
        win.SetCurve("Body/ArmR", ClipProperty::RotationZ, AnimationCurve::Constant(0, 0.2f, 120))
            .SetCurve("Body", ClipProperty::ColorA, AnimationCurve::Linear(0, 1, 0.2f, 0.5f));
        skel->animations = {idle, thr, win};
        skel->onComplete.Add([this](const std::string& n) { completed.push_back(n); });
    }
    float ArmZ() const { return arm->transform().localRotation().ZDegrees(); }
    float BodyY() const { return body->transform().localPosition().y; }

    GameObject *root = nullptr, *body = nullptr, *arm = nullptr;
    animtest::TestTint* tint = nullptr;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> completed;
};

using Names = std::vector<std::string>;

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsASinglePlay) {
    EXPECT_TRUE(skel->SetAnimation(0, "Throw", false));
    EXPECT_TRUE(skel->AddAnimation(0, "Idel", true));
    EXPECT_EQ(skel->CurrentAnimation(), "Throw");
    // 15 frames are 0.25 s, half of Throw, hence -45 degrees.
    Frame(15);
    EXPECT_NEAR(ArmZ(), -45, 1e-3f);
    Frame(14);
    EXPECT_TRUE(completed.empty());
    // The 30th frame ends Throw. Completion is reported and the queued Idel begins in that same
    // frame, with no empty frame between them.
    Frame(1);
    EXPECT_EQ(completed, Names{"Throw"});
    EXPECT_EQ(skel->CurrentAnimation(), "Idel");
    EXPECT_NEAR(ArmZ(), 0, 1e-3f);  // back in its setup pose: Idel does not move the arm
    Frame(30);
    EXPECT_NEAR(BodyY(), 0.5f, 1e-4f);
    // Together with the 30 frames before, this makes 2 s, so Idel has gone round twice without a
    // report.
    Frame(90);
    EXPECT_EQ(completed, Names{"Throw"});  // loops never complete
}

TEST_F(SkeletonAnimationTest, QueuedAfterALoopWaitsForTheEndOfItsRound) {
    skel->SetAnimation(0, "Idel", true);
    Frame(75);  // into the second round
    skel->AddAnimation(0, "Throw", false);
    // The loop stands at 1.25 s after 75 frames, and its second round ends at 2 s, frame 120. 75 +
    // 44 = 119 is still Idel; one more frame hands over to Throw.
    Frame(44);
    EXPECT_EQ(skel->CurrentAnimation(), "Idel");
    Frame(1);
    EXPECT_EQ(skel->CurrentAnimation(), "Throw");
    EXPECT_NEAR(BodyY(), 0.2f, 1e-4f);  // the body is back where it was set up
    EXPECT_TRUE(completed.empty());
}

TEST_F(SkeletonAnimationTest, SinglePlayWithoutQueueHoldsItsLastPose) {
    skel->SetAnimation(0, "Win", false);
    // Win lasts 0.2 s, which is 12 frames.
    Frame(12);
    EXPECT_EQ(completed, Names{"Win"});
    EXPECT_TRUE(skel->isComplete());
    EXPECT_EQ(skel->CurrentAnimation(), "Win");
    EXPECT_NEAR(ArmZ(), 120, 1e-3f);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
    // The held pose must not report its completion again in later frames.
    Frame(30);
    EXPECT_EQ(completed, Names{"Win"});
    // Setting another drops the old pose.
    skel->SetAnimation(0, "Idel", true);
    // No frame has run since SetAnimation, so the call itself must put the arm and the alpha,
    // which Idel does not move, back to their setup values.
    EXPECT_NEAR(ArmZ(), 0, 1e-3f);
    EXPECT_EQ(tint->color.a, 1);
    skel->ClearTrack(0);
    EXPECT_EQ(skel->CurrentAnimation(), "");
    EXPECT_NEAR(BodyY(), 0.2f, 1e-4f);
}

// A clip with a single key at 0 has no length. Its pose shows at once, but completion waits for
// the next frame, which leaves time to queue a follower after SetAnimation.
TEST_F(SkeletonAnimationTest, OneKeyPoseCompletesInTheNextFrame) {
    AnimationClip lose("Lose");
    lose.SetCurve("Body/ArmR", ClipProperty::RotationZ, AnimationCurve{{0, -30}});
    skel->animations.push_back(lose);
    skel->SetAnimation(0, "Lose", false);
    skel->AddAnimation(0, "Idel", true);
    EXPECT_NEAR(ArmZ(), -30, 1e-3f);
    Frame(1);
    EXPECT_EQ(completed, Names{"Lose"});
    EXPECT_EQ(skel->CurrentAnimation(), "Idel");
}

TEST_F(SkeletonAnimationTest, SetAnimationDropsTheQueue) {
    skel->SetAnimation(0, "Throw", false);
    skel->AddAnimation(0, "Win", false);
    skel->SetAnimation(0, "Idel", true);
    // 2 s is far longer than Throw and Win together (0.7 s), so either of them would have shown up
    // if it were still queued.
    Frame(120);
    EXPECT_EQ(skel->CurrentAnimation(), "Idel");
}

TEST_F(SkeletonAnimationTest, HiddenCharacterPauses) {
    skel->SetAnimation(0, "Throw", false);
    Frame(15);
    root->SetActive(false);
    // These 60 frames do not count: 15 before and 15 after make up the 30 that Throw needs.
    Frame(60);
    root->SetActive(true);
    EXPECT_TRUE(completed.empty());
    Frame(15);
    EXPECT_EQ(completed, Names{"Throw"});
}

TEST_F(SkeletonAnimationTest, RefusesOtherTracksAndUnknownNames) {
    LogCapture log;
    // A refused call returns false, logs the reason and leaves the track empty.
    EXPECT_FALSE(skel->SetAnimation(1, "Throw", false));
    EXPECT_FALSE(skel->AddAnimation(0, "Dance", true));
    EXPECT_TRUE(log.Contains("only track 0"));
    EXPECT_TRUE(log.Contains("no animation named \"Dance\""));
    EXPECT_EQ(skel->CurrentAnimation(), "");
}

TEST_F(SkeletonAnimationTest, StartingAnimationFromData) {
    GameObject* o = animtest::SpawnJson(R"({
      "name": "Freed",
      "components": [{"type": "SkeletonAnimation", "startingAnimation": "Cheer", "startingLoop": false,
        "animations": [{"name": "Cheer", "curves": [
          {"path": "Head", "property": "localScale.y", "keys": [[0, 1], [0.5, 2]]}]}]}],
      "children": [{"name": "Head"}]})"_json);
    auto* s = o->GetComponent<SkeletonAnimation>();
    GameObject* head = &o->transform().Find("Head")->gameObject();
    // The first frame starts the animation; the 30 after it cover its 0.5 s.
    Frame(1);
    EXPECT_EQ(s->CurrentAnimation(), "Cheer");
    Frame(30);
    EXPECT_FLOAT_EQ(head->transform().localScale().y, 2);
    EXPECT_TRUE(s->isComplete());
}

}  // namespace
