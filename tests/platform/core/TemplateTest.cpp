/*
 * Checks how object trees are copied, both through Instantiate on a template and through a scene
 * file that places one. The tests share one pattern: build a tree, then read a FieldHolder on the
 * result to see which values were carried over and where its references point. A reference to
 * something inside the copied tree must end up inside the copy, while one to something outside
 * keeps its target. The fixture points Resources at the engine test data first, since the
 * templates and scenes named here are loaded after that.
 */
#include "platform/core/Instantiator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "support/EngineTest.h"
#include "support/FieldHolder.h"

using namespace engine;
using enginetest::FieldHolder;

namespace {

class TemplateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, and the data directory is set before the project settings
        // are loaded, so that the settings are looked up in the test data.
        EngineTest::SetUp();
        Resources::SetDataDir(HEXPOP_SOURCE_DIR "/tests/data/engine");
        Resources::LoadProjectSettings();
    }
};

TEST_F(TemplateTest, CopyCarriesFieldValuesAndMapsInnerReferencesToTheCopy) {
    TemplateRef t("Test/Ball");
    GameObject* proto = t.Get();
    ASSERT_NE(proto, nullptr);
    EXPECT_FALSE(proto->inScene());
    EXPECT_EQ(GameObject::Find("ball"), nullptr);  // templates are not part of the scene

    // This gives the prototype one reference that leaves its own tree. It is written to the object
    // that t.Get() returned, and the copy made from t below must see it.
    auto* outside = GameObject::Create("outside");
    proto->GetComponent<FieldHolder>()->objRef = outside;

    GameObject* copy = Instantiate(t, Vec3{1, 2, 0}, Quat::Identity());
    ASSERT_NE(copy, nullptr);
    auto* h = copy->GetComponent<FieldHolder>();
    EXPECT_EQ(copy->tag, "red");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 0.5f);
    // The position comes from the Instantiate argument {1, 2, 0}, while tag, layer and scale above
    // come from the template.
    EXPECT_FLOAT_EQ(copy->transform().position().y, 2.f);
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "ball_red");
    EXPECT_EQ(h->offset, (Vec2{1, 2}));
    EXPECT_EQ(h->place, (Vec3{1, 2, 3}));
    EXPECT_NEAR(h->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(h->list, (std::vector<int>{1, 2, 3}));
    // Inside the tree: the copy's own objects.
    EXPECT_EQ(h->selfRef.Get(), copy);
    EXPECT_EQ(h->childRef.Get(), &copy->transform().Find("smallpanda")->gameObject());
    EXPECT_EQ(h->holderRef.Get(), copy->transform().Find("chain")->gameObject().GetComponent<FieldHolder>());
    // The size is asserted rather than expected because the next line indexes refs[1].
    ASSERT_EQ(h->refs.size(), 2u);
    EXPECT_EQ(h->refs[1].Get(), &copy->transform().Find("chain")->gameObject());
    // Outside the tree: unchanged.
    EXPECT_EQ(h->objRef.Get(), outside);
    // The child's inactive state is copied too, and Find on a transform still reaches an inactive
    // child.
    EXPECT_FALSE(copy->transform().Find("smallpanda")->gameObject().activeSelf());
    EXPECT_EQ(h->star.Get()->GetComponent<FieldHolder>()->label, "star");
    EXPECT_EQ(h->awakeCount, 1);
    // The template itself is untouched and never woken.
    EXPECT_EQ(proto->GetComponent<FieldHolder>()->awakeCount, 0);
    EXPECT_EQ(proto->GetComponent<FieldHolder>()->selfRef.Get(), proto);
}

TEST_F(TemplateTest, CopiesOfASceneObjectAreIndependent) {
    auto* original = Instantiate(TemplateRef("Test/Ball"));
    auto* copy = Instantiator::Instantiate(original, GameObject::Create("parent"));
    // The original is destroyed and a frame is run before the checks, so a copy whose references
    // still led into the original could not pass them.
    Destroy(original);
    Frame();
    auto* h = copy->GetComponent<FieldHolder>();
    EXPECT_EQ(h->selfRef.Get(), copy);
    EXPECT_TRUE(h->childRef);
    EXPECT_EQ(copy->transform().parent()->gameObject().name, "parent");
}

TEST_F(TemplateTest, SceneFileBuildsObjectsResolvesPathsAndTemplateInstances) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("good")) << SceneManager::LastError();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "good");
    GameObject* creator = GameObject::Find("Creator");
    ASSERT_NE(creator, nullptr);
    auto* h = creator->GetComponent<FieldHolder>();
    // The reference resolves to an object that is inactive, as the next check shows, so path
    // lookup must not skip inactive objects.
    EXPECT_EQ(h->objRef.Get()->name, "MenuComplete");
    EXPECT_FALSE(h->objRef->activeSelf());
    GameObject* placed = GameObject::Find("placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponent<FieldHolder>()->count, 9);       // overridden
    EXPECT_EQ(placed->GetComponent<FieldHolder>()->label, "ball_red");  // from the template
    EXPECT_EQ(placed->GetComponent<FieldHolder>()->selfRef.Get(), placed);
    EXPECT_FLOAT_EQ(placed->transform().position().x, 2.f);
}

}  // namespace
