/*
 * Builds particle systems from small JSON scenes, steps them frame by frame and checks the
 * particles they hold or the pixels they draw. Systems from Make wait for Play, so a test decides
 * when the burst begins, and Frame then moves time on. Fifteen frames stand for 0.25 s, and the
 * frame counts and expected numbers in the tests rest on that step.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"

namespace rendertest {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

struct ParticleSystemTest : RenderTest {
    // A system that waits to be played, with the given fields on top of these.
    static ParticleSystem* Make(const std::string& name, const std::string& fields = "",
                                const std::string& position = "[0, 0, 0]") {
        // The comma before the extra fields is added only when there are some, since a trailing
        // comma would break the JSON.
        GameObject* o = Build(R"({"objects": [{"name": ")" + name + R"(", "position": )" + position +
                              R"(, "components": [{"type": "ParticleSystem", "playOnAwake": false)" +
                              (fields.empty() ? "" : ", " + fields) + "}]}]}");
        return o->GetComponent<ParticleSystem>();
    }
    // Returns copies, so one run's positions can still be compared after the next run has reset
    // the scene.
    static std::vector<engine::Vec2> Positions(const ParticleSystem& ps) {
        std::vector<engine::Vec2> out;
        for (const auto& p : ps.particles()) out.push_back(p.position);
        return out;
    }
};

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    // Both the frame loop and the random seed are set back before the system is built, so a run
    // depends on nothing but its seed.
    auto run = [&](uint64_t seed) {
        engine::FrameLoop::Reset();
        engine::Random::Seed(seed);
        ParticleSystem* ps = Make("Burst", R"("burstCount": 12, "gravity": 4, "radius": 0.3)");
        ps->Play();
        Frame(20);
        return Positions(*ps);
    };
    std::vector<engine::Vec2> a = run(42), b = run(42), c = run(43);
    // Without this, two empty lists would pass as equal runs.
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeUnderGravity) {
    ParticleSystem* ps =
        Make("Burst", R"("burstCount": 5, "lifetime": 0.5, "startSpeed": 0, "gravity": 2)", "[1, 2, 0]");
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles()[0].position, (engine::Vec2{1, 2}));
    Frame(15);  // 0.25 s: falling, about g t^2 / 2 = 0.0625 units so far
    const auto& p = ps->particles()[0];
    EXPECT_FLOAT_EQ(p.position.x, 1);
    EXPECT_NEAR(p.position.y, 2 - 0.0625f, 0.01f);
    // Speed after 0.25 s is g t = 2 * 0.25 = 0.5, downwards.
    EXPECT_NEAR(p.velocity.y, -0.5f, 1e-4f);
    // 31 frames in all, about 0.517 s, just past the lifetime of 0.5 s, so the burst has ended.
    Frame(16);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    ps->Play();  // a second burst adds to the first
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndPlayAllBelowAnObject) {
    GameObject* root = Build(R"({"objects": [{"name": "Effects", "children": [
        {"name": "Now", "components": [{"type": "ParticleSystem", "burstCount": 3}]},
        {"name": "Later", "components": [{"type": "ParticleSystem", "burstCount": 4, "playOnAwake": false}],
         "children": [{"name": "Deep", "components": [{"type": "ParticleSystem", "burstCount": 2, "playOnAwake": false}]}]},
        {"name": "Off", "active": false, "components": [{"type": "ParticleSystem", "burstCount": 6, "playOnAwake": false}]}
    ]}]})");
    auto count = [](const char* path) {
        return GameObject::Find("Effects")
            ->transform()
            .Find(path)
            ->gameObject()
            .GetComponent<ParticleSystem>()
            ->particleCount();
    };
    EXPECT_EQ(count("Now"), 3);
    EXPECT_EQ(count("Later"), 0);
    // Reaches the root's descendants at any depth shown here, and plays a system that has already
    // played: "Now" goes from 3 to 3 + 3 = 6.
    ParticleSystem::PlayAll(*root);
    EXPECT_EQ(count("Now"), 6);
    EXPECT_EQ(count("Later"), 4);
    EXPECT_EQ(count("Later/Deep"), 2);
    EXPECT_EQ(count("Off"), 0);  // inactive systems stay quiet
}

TEST_F(ParticleSystemTest, DrawsFromStartColourTowardsEndColour) {
    AddCamera();
    ParticleSystem* ps =
        Make("Glow", R"("burstCount": 1, "startSpeed": 0, "lifetime": 1, "startSize": 2, "endSize": 2,
                                         "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1])");
    ps->Play();
    Frame();
    auto centre = At(100, 200);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 30);
    // 45 frames with the first one, 0.75 s: an even fade gives blue about 191 and red about 64.
    Frame(44);  // three quarters of its life
    centre = At(100, 200);
    EXPECT_GT(centre.b, 150);
    EXPECT_LT(centre.r, 100);
    // 65 frames exceed the lifetime of 1 s, so only the black background is left.
    Frame(20);
    EXPECT_EQ(At(100, 200), (engine::OffscreenTarget::Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace rendertest
