#include "creatures/EffectManager.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class EffectManagerTest : public enginetest::EngineTest {
protected:
    // A manager with one pooled entry of the real pop burst.
    EffectManager* Make(int pool) {
        GameObject* o = GameObject::Create("Effects");
        o->SetActive(false);
        auto* m = o->AddComponent<EffectManager>();
        m->effectDetails.push_back({engine::TemplateRef(std::string("Particles/BubbleExplosion")), pool, {}});
        o->SetActive(true);
        return m;
    }
};

TEST_F(EffectManagerTest, BurstsComeFromThePoolAndGoBackWhenTheyHide) {
    EffectManager* m = Make(1);
    ASSERT_EQ(m->effectDetails[0].particles.size(), 1u);
    GameObject* copy = m->effectDetails[0].particles[0].Get();
    EXPECT_FALSE(copy->activeSelf()) << "made in advance, hidden";
    EXPECT_EQ(copy->transform().parent()->gameObject().name, "_BubbleExplosion");

    // Two pops in one frame with one copy: only the first shows a burst.
    EXPECT_EQ(m->Play(0, {1, 2, -20}), copy);
    EXPECT_EQ(m->Play(0, {-1, 0, -20}), nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NEAR(copy->transform().position().x, 1, 1e-5f);
    bool playing = false;
    for (auto* ps : copy->GetComponentsInChildren<engine::ParticleSystem>())
        playing = playing || ps->isPlaying();
    EXPECT_TRUE(playing);

    // It hides itself after its time and plays again for the next pop.
    Frame(30);
    EXPECT_TRUE(copy->activeSelf());
    Frame(15);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(m->Play(0, {0, 0, -20}), copy);
    // A showing that began later is not cut short by the earlier one's timer.
    Frame(30);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(EffectManagerTest, APopBurstTakesTheBallsColourOnItsTintedParts) {
    EffectManager* m = Make(2);
    engine::Color blue{0.2f, 0.4f, 1, 1};
    m->BubbleExplosion({0, 0, 0}, blue);
    GameObject* copy = m->effectDetails[0].particles[0].Get();
    ASSERT_TRUE(copy->activeSelf());
    int tinted = 0;
    for (auto* ps : copy->GetComponentsInChildren<engine::ParticleSystem>()) {
        if (ps->gameObject().name != "Tinted") continue;
        ++tinted;
        EXPECT_FLOAT_EQ(ps->startColor.b, 1);
        EXPECT_FLOAT_EQ(ps->startColor.r, 0.2f);
        EXPECT_FLOAT_EQ(ps->endColor.a, 0) << "the fade is the template's";
    }
    EXPECT_EQ(tinted, 1);
}

}  // namespace
