// Pandas, keys, the freed character and the bugs in the real game scene, on small boards: a row
// of red anchors, a blue pair with a panda (or key) ball at (1,1), and a red panda (or key) ball
// at (2,5) hanging from a blue pair that a shot into (1,7) pops.
#include <cmath>
#include <string>
#include <vector>

#include "creatures/Bug.h"
#include "creatures/CharacterFall.h"
#include "creatures/PandaAnimation.h"
#include "level/ObjectNames.h"
#include "level/Tags.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "support/PopSceneTest.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kBlue = 1;

class CreaturesTest : public gametest::PopSceneTest {
protected:
    void Start(const char* fixture) {
        started_ = engine::Time::time();
        StartLevelFile(FixtureLevel(fixture));
        WaitReady();
    }
    // Waits until `seconds` after the level's start.
    void WaitUntil(float seconds) {
        while (engine::Time::time() - started_ < seconds) Frame();
    }
    void Restart(const char* fixture) {
        started_ = engine::Time::time();
        PopSceneTest::Restart(fixture);
    }
    float started_ = 0;
    static GameObject& Places() { return *GameObject::Find(ObjectName::BugPlaces); }
    static int PlacedBugs() {
        int n = 0;
        for (int i = 0; i < Places().transform().childCount(); ++i)
            n += Places().transform().GetChild(i)->childCount();
        return n;
    }
    // Pops the blue pair at (1,0) and (1,1) with a blue shot into (1,2).
    void PopFirstPair() {
        Land(1, 2, kBlue);
        Frame(40);
    }
    // Pops the blue pair at (1,5) and (1,6): the ball at (2,5) is cut loose.
    void CutSecond() {
        Land(1, 7, kBlue);
        driver.Wait(1.5f);
    }
};

TEST_F(CreaturesTest, APandaCountsOnceWhenItsCharacterShowedAtTheCheck) {
    struct Case {
        const char* name;
        float at;  // game time of the shot
        bool popped;
        int counted;
    };
    const Case cases[] = {
        {"popped after the check", 4.5f, true, 1},
        {"popped before the check", 1.5f, true, 0},
        {"cut loose after the check", 4.5f, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart("pandas");
        WaitUntil(k.at);
        if (k.popped)
            PopFirstPair();
        else
            CutSecond();
        EXPECT_EQ(Main().TargetCounter, k.counted);
        // Freed either way: a flight off the board and a character dropping.
        EXPECT_EQ(All<CharacterFall>().size(), 1u);
        if (k.popped) {
            EXPECT_EQ(PandaAnimation::freed, 1);
        }
        driver.Wait(3);
        EXPECT_EQ(Main().TargetCounter, k.counted) << "counted once";
    }
}

TEST_F(CreaturesTest, APandaGivenItsKindAfterTheRevealStaysHiddenAndNeverCounts) {
    Start("pandas");
    WaitUntil(2);
    GameObject* late = Place(1, 2, 8);
    ASSERT_NE(late, nullptr);
    engine::Transform* character = late->transform().Find("smallpanda/character");
    WaitUntil(4.5f);
    EXPECT_FALSE(character->gameObject().activeSelf());
    // (1,2) joins the blue pair: all three pop, and only the revealed panda counts.
    Land(2, 1, kBlue);
    Frame(40);
    EXPECT_EQ(Main().TargetCounter, 1);
    EXPECT_EQ(PandaAnimation::freed, 2);
}

TEST_F(CreaturesTest, TheFreedCharacterStandsNearALandingPoint) {
    Start("pandas");
    WaitUntil(4.5f);
    PopFirstPair();
    ASSERT_EQ(All<CharacterFall>().size(), 1u);
    Ref<CharacterFall> c = All<CharacterFall>()[0];
    driver.Wait(6);
    ASSERT_TRUE(c.Get());
    EXPECT_TRUE(c->Landed());
    engine::Vec3 at = c->transform().position();
    bool near = false;
    for (const PointCharacterFall& p : Main().pointCharacterFalls) {
        engine::Vec3 q = p.point->transform().position();
        near = near || (std::abs(at.x - q.x) <= 1.0f + 0.33f && std::abs(at.y - q.y) <= 0.33f);
    }
    EXPECT_TRUE(near) << at.x << ", " << at.y;
    EXPECT_TRUE(c->character_anim_ground->activeSelf());
    EXPECT_FALSE(c->character_anim_fall->activeSelf());
}

TEST_F(CreaturesTest, AFreedKeyFliesWithItsFlightLookAndFreesNoCharacter) {
    Start("keys");
    WaitUntil(4.5f);
    GameObject* key = Slot(1, 1)->busy.Get();
    ASSERT_NE(key, nullptr);
    Ref<GameObject> small = &key->transform().Find(ObjectName::SmallPanda)->gameObject();
    PopFirstPair();
    EXPECT_EQ(Main().TargetCounter, 1);
    ASSERT_TRUE(small.Get()) << "still flying";
    EXPECT_EQ(small->GetComponent<engine::SpriteRenderer>()->sprite, "smallkey_fly");
    EXPECT_TRUE(All<CharacterFall>().empty());
    driver.Wait(1.2f);
    EXPECT_FALSE(small.Get()) << "gone after its flight";
}

TEST_F(CreaturesTest, BugsTakeFreePlacesAndLeaveOnACombosEnd) {
    Start("pandas");
    EXPECT_EQ(PlacedBugs(), 2) << "two walk in at the start";
    for (Bug* b : All<Bug>()) EXPECT_FALSE(b->ccd->enabled()) << "not to be hit on the way in";
    // A slow bug may be sent on to a new target before it gets there; it arrives all the same.
    auto arrived = [&] {
        for (Bug* b : All<Bug>())
            if (!b->ccd->enabled()) return false;
        return true;
    };
    for (float t = 0; t < 20 && !arrived(); t += 0.5f) driver.Wait(0.5f);
    EXPECT_TRUE(arrived());

    // Each combo step brings one from where the shot ball stopped, while a place is free.
    for (int combo = 1; combo <= 4; ++combo) Main().SetComboCount(combo);
    EXPECT_EQ(PlacedBugs(), 4);
    EXPECT_EQ(All<Bug>().size(), 4u);

    // A broken combo sends two away at once; the others keep their places.
    Main().SetComboCount(0);
    EXPECT_EQ(PlacedBugs(), 2);
    Main().SetComboCount(0);
    Main().SetComboCount(0);
    EXPECT_EQ(PlacedBugs(), 0);
    driver.Wait(25);
    EXPECT_TRUE(All<Bug>().empty()) << "fled off the screen";
}

TEST_F(CreaturesTest, AFallingBallScoresFromTwoBugHitsAtMost) {
    Start("pandas");
    driver.Wait(8);
    Bug* bug = All<Bug>()[0];
    GameObject* o = Slot(0, 0)->busy.Get();
    ASSERT_NE(o, nullptr);
    auto* collider = o->GetComponent<engine::CircleCollider2D>();
    int before = mainscript::score;
    o->tag = "red";
    bug->OnTriggerEnter2D(*collider);
    EXPECT_EQ(mainscript::score, before) << "a ball that is not falling";
    o->tag = std::string(Tag::Ball);
    std::vector<int> gains;
    for (int i = 0; i < 3; ++i) {
        int s = mainscript::score;
        bug->OnTriggerEnter2D(*collider);
        gains.push_back(mainscript::score - s);
    }
    EXPECT_EQ(gains, (std::vector<int>{25, 50, 0}));
}

}  // namespace
