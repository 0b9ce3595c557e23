// The small creatures in the real game scene: the pots catching falling balls, the butterflies,
// the spider's fidgeting and the pulsing rotator.
#include <algorithm>
#include <string>
#include <vector>

#include "creatures/EffectManager.h"
#include "creatures/Pot.h"
#include "creatures/TransformRotator.h"
#include "creatures/bombAnimation.h"
#include "creatures/butterfly.h"
#include "creatures/creatorButterFly.h"
#include "creatures/spideranimation.h"
#include "level/ObjectNames.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/PopSceneTest.h"
#include "ui/SoundBase.h"

using engine::GameObject;
using engine::Ref;

namespace {

// The helpers keep no state of their own. A level has to be loaded first, because the pots and the
// board balls are looked up in the running scene.
class CrittersTest : public gametest::PopSceneTest {
protected:
    static Pot& PotNamed(const char* name) { return *GameObject::Find(name)->GetComponent<Pot>(); }
    // The number of the next voice to start: voices are numbered as they start.
    static uint64_t NextVoice() {
        // Asking uses up a number itself: if this probe becomes voice 10, the answer is 11. It is
        // stopped at once, so it does not play on among the voices under test.
        uint64_t v = engine::Audio::Play(SoundBase::Instance->ClipOf(3), 0, false);
        engine::Audio::Stop(v);
        return v + 1;
    }
    // A board ball cut loose and thrown down into the pot, `above` units over its mouth.
    Ref<GameObject> DropInto(Pot& pot, int col, float dx, float above) {
        GameObject* o = At(0, col);
        EXPECT_NE(o, nullptr);
        // GoogleTest's fatal assertions need a function returning void, so a missing ball is
        // reported above and the caller gets an empty Ref.
        if (!o) return {};
        o->GetComponent<ball>()->StartFall();
        engine::Vec3 p = pot.transform().position();
        // Place and speed are set after StartFall, so they are what the ball sets off with,
        // whatever the fall gave it. The mouth is taken as 0.7 over the pot's own position.
        o->transform().SetPosition({p.x + dx, p.y + 0.7f + above, 0});
        o->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -9});
        return o;
    }
};

TEST_F(CrittersTest, BallsFallingIntoPotsEachScoreButSplashThreeTimesAtMost) {
    StartLevelFile(FixtureLevel("pandas"));
    WaitReady();
    Pot& left = PotNamed("PotLeft");
    Pot& middle = PotNamed("PotMiddle");
    Pot& right = PotNamed("PotRight");
    const int before = mainscript::score;
    // The left pot gets two balls. The second starts 0.6 higher and at 9 units a second comes
    // about 0.07 s later, close enough to count with the other three.
    std::vector<Ref<GameObject>> falling = {DropInto(left, 0, 0, 0), DropInto(middle, 1, 0, 0),
                                            DropInto(right, 2, 0, 0), DropInto(left, 3, 0, 0.6f)};
    auto bursts = [] {
        int n = 0;
        for (bombAnimation* b : All<bombAnimation>()) n += b->gameObject().activeInHierarchy();
        return n;
    };
    // Taken after the drops, so a sound started by cutting the balls loose is not counted as a
    // splash.
    const uint64_t first = NextVoice();
    int most = 0, shown = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        // The peaks are kept frame by frame, because the counter and the bursts may both be down
        // again when the loop ends.
        most = std::max(most, Main().potSounds);
        shown = std::max(shown, bursts());
    }
    // The second probe takes a number too, hence the minus one. With first = 11, splashes 11, 12
    // and 13 and the probe at 14, NextVoice gives 15, and 15 - 1 - 11 = 3.
    const uint64_t sounds = NextVoice() - 1 - first;
    // A caught ball may be gone already, which empties its Ref, or still be there but marked for
    // destruction.
    for (const Ref<GameObject>& o : falling) EXPECT_TRUE(!o || o->IsBeingDestroyed()) << "caught";
    EXPECT_EQ(mainscript::score - before, 2 * left.score + middle.score + right.score);
    EXPECT_EQ(most, 4) << "four catches within 0.2 s";
    EXPECT_EQ(sounds, 3u) << "the fourth splash stays silent";
    // Each catch shows a copy of the pot's splash with its burst.
    EXPECT_GE(shown, 1);
    driver.Wait(1.2f);
    EXPECT_EQ(bursts(), 0);
    int splashes = 0;
    for (GameObject* o : engine::Scene::Get().AllObjects())
        splashes += o->name.starts_with("Splash") && o->activeSelf();
    EXPECT_EQ(splashes, 0) << "each splash goes after a second";
    EXPECT_FALSE(GameObject::Find("PotLeft")->transform().Find("Splash")->gameObject().activeSelf())
        << "the original stays hidden";
}

TEST_F(CrittersTest, APotsValueDoublesWhileItRains) {
    StartLevelFile(FixtureLevel("pandas"));
    WaitReady();
    Pot& pot = PotNamed("PotMiddle");
    auto label = [&] { return pot.label->text; };
    EXPECT_EQ(label(), std::to_string(pot.score));
    // The combo is walked up one step at a time, as play would do it. Six steps are enough to
    // start the rain, and a combo of 0 ends it.
    for (int combo = 1; combo <= 6; ++combo) Main().SetComboCount(combo);
    Frame();
    EXPECT_EQ(label(), std::to_string(2 * pot.score));
    // Read after the combo steps, so the difference below holds just what the drop earned.
    const int before = mainscript::score;
    DropInto(pot, 4, 0, 0);
    Frame(20);
    EXPECT_EQ(mainscript::score - before, 2 * pot.score);
    Main().SetComboCount(0);
    Frame();
    EXPECT_EQ(label(), std::to_string(pot.score));
}

TEST_F(CrittersTest, ButterfliesCrossNowAndThenInTurnsAndLeaveTheScreen) {
    StartLevelFile(FixtureLevel("pandas"));
    // Despite the name, directions holds x positions taken shortly after birth. The sign tells
    // which half of the screen the butterfly is still in, and so which edge it came from.
    std::vector<float> directions, lifetimes;
    Ref<butterfly> current;
    float born = 0;
    const float start = engine::Time::time();
    // The limit leaves room for three even at the slowest: three waits of 9 s and three crossings
    // of under 3 s make less than 36 s.
    while (engine::Time::time() - start < 40 && lifetimes.size() < 3) {
        Frame();
        if (!current) {
            // An empty Ref means either that none has appeared yet or that the last one is gone.
            // born is above 0 just in the second case, and is reset so that a lifetime is recorded
            // once.
            if (born > 0) {
                lifetimes.push_back(engine::Time::time() - born);
                born = 0;
            }
            auto all = All<butterfly>();
            if (!all.empty()) {
                current = all[0];
                born = engine::Time::time();
                Frame(5);
                if (current) directions.push_back(current->transform().position().x);
            }
        }
    }
    ASSERT_EQ(lifetimes.size(), 3u) << "one every 5 to 9 s";
    // The first flies rightwards from the left edge, the next leftwards from the right.
    EXPECT_LT(directions[0], 0);
    EXPECT_GT(directions[1], 0);
    EXPECT_LT(directions[2], 0);
    for (float t : lifetimes) EXPECT_LT(t, 3) << "it crosses and is gone";
}

TEST_F(CrittersTest, AButterflyCrossesSlowerInArcadeModeAndAShotBallBrushesItAway) {
    StartLevelFile(FixtureLevel("pandas"));
    WaitReady();
    auto* maker = GameObject::Find(ObjectName::LevelBuilder)->GetComponent<creatorButterFly>();
    auto lifetime = [&](bool arcade) {
        // The mode is set before the butterfly is made, so it holds for the whole flight being
        // timed.
        Main().arcadeMode = arcade;
        maker->createButterFly(1);
        Ref<butterfly> b = All<butterfly>().back();
        const float t0 = engine::Time::time();
        while (b && engine::Time::time() - t0 < 10) Frame();
        // The wait stops at 10 s. A normal butterfly that stayed would read about 10, and the
        // arcade one could not then reach 1.5 times that, so the comparison would fail.
        return engine::Time::time() - t0;
    };
    const float normal = lifetime(false);
    const float arcade = lifetime(true);
    EXPECT_GT(arcade, normal * 1.5f);
    Main().arcadeMode = false;

    // A ball at rest does not touch it; a shot ball on its way does.
    maker->createButterFly(1);
    Frame();
    Ref<butterfly> b = All<butterfly>().back();
    Ref<GameObject> other = At(0, 5);
    ball* o = other->GetComponent<ball>();
    auto meet = [&] {
        // The butterfly keeps moving, so its place is read afresh for each meeting, and the frame
        // after the move lets the contact be noticed.
        engine::Vec3 at = b->transform().position();
        other->transform().SetPosition({at.x, at.y, 0});
        Frame();
    };
    meet();
    EXPECT_TRUE(b.Get());
    // The flag is the one thing changed between the two meetings, so the different outcome comes
    // from it.
    o->setTarget = true;
    meet();
    EXPECT_FALSE(b.Get());
    o->setTarget = false;
}

TEST_F(CrittersTest, ASpiderFidgetsOnItsBallAndStillBreaksFreeMidStep) {
    StartLevelFile(FixtureLevel("empty"));
    // The reds it hangs from pop; the spider falls.
    Board({"sssssssssss", "..rrr......", "...S......."});
    GameObject* spiderBall = At(2, 3);
    ASSERT_NE(spiderBall, nullptr);
    auto* spider = spiderBall->GetComponentInChildren<spideranimation>();
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(spider->enabled());
    EXPECT_FALSE(At(1, 2)->GetComponentInChildren<spideranimation>(true)->enabled())
        << "only on spider balls";
    Ref<engine::SpriteRenderer> look = spider->gameObject().GetComponent<engine::SpriteRenderer>();
    const std::string last = spider->AnimSprites.back();
    std::vector<std::string> frames = spider->AnimSprites;
    std::sort(frames.begin(), frames.end());
    // The loop may show a picture more than once, while seen holds each name once. Sorting both
    // and dropping repeats lets them be compared as sets.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    std::vector<std::string> seen;
    for (int i = 0; i < 60 * 6; ++i) {
        Frame();
        if (std::find(seen.begin(), seen.end(), look->sprite) == seen.end()) seen.push_back(look->sprite);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, frames);
    // Popped on a step of its loop, it breaks free all the same: the effect shows it falling.
    while (look->sprite == last) Frame();
    auto showing = [] {
        int n = 0;
        // Entry 3 is the effect of a spider breaking free. Its copies stay in the list while
        // hidden, so the active ones are counted.
        for (const Ref<GameObject>& r : EffectManager::instance->effectDetails[3].particles)
            n += r && r->activeSelf();
        return n;
    };
    ASSERT_EQ(showing(), 0);
    spiderBall->GetComponent<ColorBallScript>()->SetSilver();
    // The shot at (1,5) touches the red at (1,4) and makes a group of four. The spider at (2,3)
    // hangs from (1,2) and (1,3), so it loses both its holds.
    Land(1, 5, 3);
    int most = 0;
    // The count is taken before each frame, so a copy already showing when Land returns is seen
    // too.
    for (int i = 0; i < 90; ++i, Frame()) most = std::max(most, showing());
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(!look || !look->enabled());
}

TEST_F(CrittersTest, TheSwitchPulsesAsItTurnsAndOtherRotatorsOnlyTurn) {
    StartLevelFile(FixtureLevel("empty"));
    auto make = [](const char* name) {
        // The two objects are built alike except for the name, so the name alone decides which one
        // pulses.
        GameObject* o = GameObject::Create(name);
        o->AddComponent<engine::SpriteRenderer>();
        auto* r = o->AddComponent<TransformRotator>();
        r->speed = -1;
        return Ref<TransformRotator>(r);
    };
    Ref<TransformRotator> pulsing = make("switch (1)");
    Ref<TransformRotator> plain = make("switch (2)");
    Frame();
    float lowest = 1, z = 0;
    std::vector<float> alphas;
    for (int step = 0; step < 300; ++step) {
        Frame();
        float a = pulsing->Me->color.a;
        lowest = std::min(lowest, a);
        alphas.push_back(a);
        // Turning backwards from 0 has to read as just under 360, not as a negative angle.
        z = plain->transform().localRotation().EulerAngles().z;
        ASSERT_GE(z, 0);
        ASSERT_LT(z, 360);
        EXPECT_EQ(plain->Me->color.a, 1);
    }
    EXPECT_LT(lowest, 0.19f);
    EXPECT_GT(lowest, 0.17f);
    // The first 150 samples are left out, so the full alpha it starts with cannot pass for a
    // return to full.
    EXPECT_EQ(*std::max_element(alphas.begin() + 150, alphas.end()), 1) << "back up to full";
}

TEST_F(CrittersTest, APopBurstsOwnSoundFollowsTheSoundSwitch) {
    StartLevelFile(FixtureLevel("empty"));
    auto burstVolume = [&] {
        EffectManager::instance->BubbleExplosion({0, 0, 0});
        Frame();
        // Starting at -1 tells a burst that did not show from one that showed at volume 0.
        float loudest = -1;
        for (const Ref<GameObject>& r : EffectManager::instance->effectDetails[0].particles)
            if (GameObject* o = r.Get(); o && o->activeSelf())
                loudest = std::max(loudest, o->GetComponent<engine::AudioSource>()->volume);
        // Lets the copy hide again, so the next call does not read the volume of an earlier burst.
        driver.Wait(1);
        return loudest;
    };
    // This has to come before the first SetFloat, as it checks the volume with no stored setting.
    EXPECT_FLOAT_EQ(burstVolume(), 0.45f) << "a switch never touched is on";
    engine::PlayerPrefs::SetFloat("Sound", 0);
    EXPECT_FLOAT_EQ(burstVolume(), 0);
    engine::PlayerPrefs::SetFloat("Sound", 1);
    EXPECT_FLOAT_EQ(burstVolume(), 0.45f);
}

}  // namespace
