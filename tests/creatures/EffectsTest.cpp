// The effects of play in the real game scene: pooled bursts and blasts, the thunder sweep, a
// spider breaking free, the trails of a booster ball and the launcher buddy's characters.
#include <algorithm>
#include <string>
#include <vector>

#include "creatures/AssetAnimation.h"
#include "creatures/DestroyByTime.h"
#include "creatures/EffectManager.h"
#include "creatures/ThunderParticleMove.h"
#include "creatures/TrailVisible.h"
#include "level/ObjectNames.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/BoostType.h"
#include "shooter/ShootFx.h"
#include "support/PopSceneTest.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kGreen = 2;
constexpr int kRed = 3;
// These index the scene manager's effectDetails, so they have to follow the order of its entries.
constexpr size_t kBurst = 0;
constexpr size_t kBlast = 2;
constexpr size_t kSpider = 3;

// The pool helpers read the scene's EffectManager live, so a test can compare pool sizes and
// object counts before and after play to see whether an effect made or left anything.
class EffectsTest : public gametest::EmptyBoardTest {
protected:
    // Everything in the scene that is not a ball or part of one: whatever an effect could
    // leave behind.
    static int NonBallObjects() {
        int n = 0;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            // The walk goes up through the parents because a part has a name of its own: a ball's
            // small picture is recognised by the ball above it, not by itself.
            bool ofBall = false;
            // Bugs, butterflies and the pots' splashes come by design: they are creatures, not effects.
            for (engine::Transform* t = &o->transform(); t && !ofBall; t = t->parent())
                ofBall = t->gameObject().name.starts_with(ObjectName::Ball) ||
                         t->gameObject().name.starts_with(ObjectName::Bug) ||
                         t->gameObject().name.starts_with("butterfly") ||
                         t->gameObject().name.starts_with("Pot");
            // An object already marked for destruction is on its way out and does not count as
            // left behind.
            if (!ofBall && !o->IsBeingDestroyed()) ++n;
        }
        return n;
    }
    static const std::vector<Ref<GameObject>>& Pool(size_t entry) {
        return EffectManager::instance->effectDetails[entry].particles;
    }
    static int Showing(size_t entry) {
        const auto& pool = Pool(entry);
        // Hidden copies stay in the pool, so its size says nothing about what is on screen. The
        // null check covers a copy that has been destroyed.
        return static_cast<int>(std::count_if(pool.begin(), pool.end(),
                                              [](const Ref<GameObject>& c) { return c && c->activeSelf(); }));
    }
    // Frames for `seconds`, noting the most copies of `entry` shown at once.
    int MostShowing(size_t entry, float seconds) {
        // Copies hide themselves after a short time, so the count is taken after every frame and
        // the highest kept. A single look at the end could miss them all.
        int most = 0;
        for (float t = 0; t < seconds; t += driver.frameTime()) {
            Frame();
            most = std::max(most, Showing(entry));
        }
        return most;
    }
};

TEST_F(EffectsTest, PopsAndBlastsShowFromTheirPoolsAndMakeNoObjects) {
    // Rows 1 to 29 are red, 29 times 11 or 319 balls in one group, so that the last shot can ask
    // for far more bursts than the pool holds.
    std::vector<std::string> rows(30, "rrrrrrrrrrr");
    rows[0] = "sssssssssss";
    Board(rows);
    WaitBoardStill();
    // The first fire shot fills the score popups' own pool.
    ASSERT_TRUE(driver.Boost(BoostType::BombBallBoost));
    ASSERT_TRUE(driver.Shoot(0));
    EXPECT_GT(MostShowing(kBlast, 1.5f), 3) << "a blast at each pierced ball";
    // The baseline is taken after that first shot, so the popups it made are already in the count
    // and anything above it later is new.
    const int objects = NonBallObjects();
    const size_t blasts = Pool(kBlast).size(), bursts = Pool(kBurst).size();

    // All three shots are held to the same baseline, so even one object left by a shot shows up.
    // The first follows the path already cut, so a single blast is enough here.
    for (float angle : {0.f, -12.f, 12.f}) {
        SCOPED_TRACE(angle);
        ASSERT_TRUE(driver.Boost(BoostType::BombBallBoost));
        ASSERT_TRUE(driver.Shoot(angle));
        EXPECT_GT(MostShowing(kBlast, 1.5f), 0);
        EXPECT_EQ(NonBallObjects(), objects);
    }
    // A red landing pops the whole red wall: far more pops at once than there are bursts.
    Land(30, 5, kRed);
    // Equality checks both sides: the pool is used to its last copy, and it does not grow to meet
    // the demand.
    EXPECT_EQ(MostShowing(kBurst, 2.f), static_cast<int>(bursts)) << "every copy plays, the rest are dropped";
    EXPECT_EQ(NonBallObjects(), objects);
    EXPECT_EQ(Pool(kBlast).size(), blasts);
    EXPECT_EQ(Pool(kBurst).size(), bursts);
    Wait(1);
    EXPECT_EQ(Showing(kBurst), 0) << "each copy has hidden itself again";
}

TEST_F(EffectsTest, AThunderSweepCrossesItsRowLeavingSparksAndClearsItself) {
    // The gap at (3,4) lies right under the 't' at (2,4), so the landing touches it. Green matches
    // none of the reds around, so no colour group pops.
    Board({"sssssssssss", "rrrrrrrrrrr", "rrrrtrrrrrr", "rrrr.rrrrrr"});
    // Read before the landing, since the ball may be gone by the time the sweep shows.
    const float rowY = At(2, 4)->transform().position().y;
    Land(3, 4, kGreen);
    ThunderParticleMove* sweep = ThunderParticleMove::instance.Get();
    ASSERT_NE(sweep, nullptr);
    GameObject& o = sweep->gameObject();
    // The landing sets its neighbours off once it has snapped onto its slot.
    for (int i = 0; i < 10 && !o.activeSelf(); ++i) Frame();
    ASSERT_TRUE(o.activeSelf());
    EXPECT_TRUE(sweep->moving());
    EXPECT_NEAR(o.transform().position().y, rowY, 1e-3f);

    // The spark limits start the wrong way round, so the first spark sets both. With no sparks at
    // all they stay at 1e9 and -1e9 and both checks below fail.
    float lastX = o.transform().position().x, sparkLeft = 1e9f, sparkRight = -1e9f;
    bool zapped = false, backwards = false;
    // The clock limit ends the loop if the sweep gets stuck; the check after it then reports that
    // it is still showing.
    while (o.activeSelf() && engine::Time::time() < 10) {
        Frame();
        float x = o.transform().position().x;
        backwards = backwards || x < lastX - 1e-4f;
        lastX = x;
        // Sparks die along the way, so the outermost places are gathered over the whole flight and
        // not read at the end.
        for (auto* ps : o.GetComponentsInChildren<engine::ParticleSystem>())
            for (const auto& p : ps->particles()) {
                sparkLeft = std::min(sparkLeft, p.position.x);
                sparkRight = std::max(sparkRight, p.position.x);
            }
        auto clips = engine::Audio::PlayingClips();
        // The clip may finish before the sweep does, so once heard it stays noted.
        zapped = zapped || std::find(clips.begin(), clips.end(), "zap") != clips.end();
    }
    EXPECT_FALSE(o.activeSelf()) << "hidden once it has crossed";
    EXPECT_FALSE(sweep->moving());
    EXPECT_FALSE(backwards);
    EXPECT_NEAR(lastX, 5, 1e-3f) << "it reached the far side";
    EXPECT_LT(sparkLeft, -2.5f);
    EXPECT_GT(sparkRight, 2.5f) << "sparks all along the row";
    EXPECT_TRUE(zapped);
}

TEST_F(EffectsTest, ASpiderPoppedOrCutLooseBreaksFreeOfItsWeb) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int spiderRow, spiderCol, landRow, landCol, kind;
    };
    // In the first case the landing at (2,3) touches the fire at (1,3), whose neighbour is the
    // spider at (1,4). In the second the red at (1,5) completes the group that holds (2,3) up.
    const Case cases[] = {
        // The fire beside the landing takes the woken spider.
        {"popped by a fire blast", {"sssssssssss", "...fS......"}, 1, 4, 2, 3, kGreen},
        // The reds it hangs from pop; the spider falls.
        {"cut loose", {"sssssssssss", "..rrr......", "...S......."}, 2, 3, 1, 5, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so a copy still showing from the case before cannot be
        // taken for this one's.
        Restart("empty");
        Board(c.rows);
        GameObject* spider = At(c.spiderRow, c.spiderCol);
        spider->GetComponent<ColorBallScript>()->SetSilver();
        auto* look = spider->transform()
                         .Find(ObjectName::SmallPanda)
                         ->gameObject()
                         .GetComponent<engine::SpriteRenderer>();
        ASSERT_EQ(look->sprite, "smallspider");
        // The landing may destroy the spider's ball and leave the plain pointer dangling. The Ref
        // turns empty instead and can still be asked afterwards.
        Ref<engine::SpriteRenderer> lookRef = look;
        Land(c.landRow, c.landCol, c.kind);
        // A cut-loose ball falls once the detached-ball check has come due.
        for (int i = 0; i < 90 && Showing(kSpider) == 0; ++i) Frame();
        ASSERT_EQ(Showing(kSpider), 1);
        // Exactly one copy is showing, as just asserted, so the search is sure to find it.
        GameObject* fx = nullptr;
        for (const auto& r : Pool(kSpider))
            if (r->activeSelf()) fx = r.Get();
        engine::Transform* freed = fx->transform().Find(ObjectName::SpiderChild);
        // The effect's own child has to wear the picture the spider had on its ball, so the change
        // from one to the other does not show.
        EXPECT_EQ(freed->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "smallspider");
        EXPECT_TRUE(!lookRef || !lookRef->enabled()) << "the spider has left its ball";
        const float startY = freed->position().y;
        Wait(0.9f);
        EXPECT_LT(freed->position().y, startY - 2) << "it drops away";
        Wait(0.3f);
        EXPECT_EQ(Showing(kSpider), 0) << "and the copy is free again";
    }
}

TEST_F(EffectsTest, ABoosterBallFlickersItsTrailsEachHidingItselfAgain) {
    ASSERT_TRUE(driver.Boost(BoostType::BombBallBoost));
    engine::Transform* fire = Launch()->transform().Find(ObjectName::Fireball);
    ASSERT_NE(fire, nullptr);
    auto* trails = fire->gameObject().GetComponent<TrailVisible>();
    ASSERT_NE(trails, nullptr);
    // The first trail's time stands for them all when the longest showing is checked.
    const float limit = trails->trails[0]->GetComponent<DestroyByTime>()->destroyTime;
    // Holds the time at which a trail came on, or -1 while it is hidden. A trail seen at 0.50 and
    // still on at 0.58 has lasted 0.08 and counts as one showing.
    std::vector<float> shownSince(trails->trails.size(), -1);
    int showings = 0;
    float longest = 0;
    for (float t = 0; t < 2; t += driver.frameTime()) {
        Frame();
        for (size_t i = 0; i < trails->trails.size(); ++i) {
            bool on = trails->trails[i]->activeSelf();
            if (on && shownSince[i] < 0) {
                shownSince[i] = t;
                ++showings;
            }
            if (on) longest = std::max(longest, t - shownSince[i]);
            if (!on) shownSince[i] = -1;
        }
    }
    EXPECT_GE(showings, 10);
    // The margin allows for trails being looked at once a frame and not at the moment they hide.
    EXPECT_LE(longest, limit + 0.05f);
}

TEST_F(EffectsTest, TheLauncherBuddyShowsACharacterForEachStateAndMovesIt) {
    GameObject* buddy = GameObject::Find("Buddy");
    ASSERT_NE(buddy, nullptr);
    auto* bridge = buddy->GetComponent<AssetAnimation>();
    auto* states = buddy->GetComponent<engine::Animator>();
    ASSERT_TRUE(bridge && states);
    GameObject* sit = bridge->assets[0].Get();
    GameObject* jump = bridge->assets[1].Get();
    // With no character linked this gives an empty name, so a comparison fails instead of reading
    // through null.
    auto playing = [&] { return bridge->animation ? bridge->animation->CurrentAnimation() : std::string(); };
    auto arm = [&](GameObject* character) {
        return character->transform().Find("Rig/ArmL1")->localRotation().ZDegrees();
    };
    Frame(2);
    EXPECT_EQ(states->currentState(), "Idle");
    EXPECT_TRUE(sit->activeSelf());
    EXPECT_FALSE(jump->activeSelf());
    EXPECT_EQ(playing(), "Idle");
    // The arm's angle is compared over time because the right animation name alone would not show
    // that the rig moves.
    const float before = arm(sit);
    Wait(0.5f);
    EXPECT_GT(std::abs(arm(sit) - before), 2) << "a moving character, not a still";

    // An aim, then the shot: the buddy watches, claps once and settles again.
    driver.Aim(SceneDriver::ShotPoint(10));
    Frame(2);
    EXPECT_EQ(states->currentState(), "Ready");
    EXPECT_EQ(playing(), "Watch");
    driver.Release();
    Frame(2);
    EXPECT_EQ(states->currentState(), "Shoot");
    EXPECT_EQ(playing(), "Clap");
    // Nothing is called here: the state has to fall back to Idle by itself once the clap is over.
    Wait(1);
    EXPECT_EQ(states->currentState(), "Idle");
    EXPECT_EQ(playing(), "Idle");

    // Holding the call as a member pointer lets both endings go through the same checks.
    struct End {
        const char* state;
        void (ShootFx::*call)();
        const char* animation;
    };
    // Lose follows Win with no reset between, so the second round also checks the change from one
    // ending to the other.
    for (const End& e : {End{"Win", &ShootFx::OnWinBegin, "Cheer"}, End{"Lose", &ShootFx::OnLose, "Sulk"}}) {
        SCOPED_TRACE(e.state);
        (ShootFx::instance.Get()->*e.call)();
        Frame(2);
        EXPECT_EQ(states->currentState(), e.state);
        EXPECT_FALSE(sit->activeSelf());
        EXPECT_TRUE(jump->activeSelf());
        EXPECT_EQ(playing(), e.animation);
        // These animations are checked by the height of the whole rig, so a character frozen in
        // its pose would fail.
        const float y = jump->transform().Find("Rig")->localPosition().y;
        Wait(0.25f);
        EXPECT_NE(jump->transform().Find("Rig")->localPosition().y, y);
    }
}

TEST_F(EffectsTest, ALifetimeDestroysItsObjectOrHidesItTimeAfterTime) {
    GameObject* gone = GameObject::Create("Dropped");
    gone->AddComponent<DestroyByTime>()->SetTime(0.3f);
    // The object is destroyed during the test, so it is watched through a Ref that turns empty and
    // not through the plain pointer.
    Ref<GameObject> goneRef = gone;
    GameObject* flash = GameObject::Create("Flash");
    auto* hide = flash->AddComponent<DestroyByTime>();
    hide->hideObject = true;
    hide->destroyTime = 0.2f;
    // At 0.25 s the 0.2 s lifetime is over and the 0.3 s one is not; the next 0.1 s takes the
    // second past its end as well.
    Wait(0.25f);
    EXPECT_TRUE(goneRef);
    EXPECT_FALSE(flash->activeSelf());
    Wait(0.1f);
    EXPECT_FALSE(goneRef);
    // Shown again at about 0.35 s, it must still be on 0.15 s later and off after 0.25 s. A timer
    // counted from creation would have run out already.
    flash->SetActive(true);
    Wait(0.15f);
    EXPECT_TRUE(flash->activeSelf()) << "its time starts over with each showing";
    Wait(0.1f);
    EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
