// The per-kind lists that the renderer, the particles and the interface walk instead of the
// scene: they must see exactly what a walk of the scene saw, in the frame it saw it.
#include <algorithm>

#include "platform/core/ActiveList.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

struct Probe : engine::Renderer {
    void Draw(engine::RenderContext&) override {}
};

class ActiveListTest : public enginetest::EngineTest {
protected:
    static std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (engine::Renderer* r : engine::RenderSystem::DrawOrder()) out.push_back(r->gameObject().name);
        return out;
    }
    static Probe* Add(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Probe>();
    }
};

TEST_F(ActiveListTest, FollowsSwitchesActivationAndDestruction) {
    Probe* a = Add("a");
    Probe* b = Add("b", &a->gameObject());
    Probe* c = Add("c", &b->gameObject());
    Add("d");
    Frame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b", "c", "d"}));

    b->SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "c", "d"}));
    b->SetEnabled(true);
    a->gameObject().SetActive(false);  // takes its whole tree out
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"d"}));
    a->gameObject().SetActive(true);
    c->gameObject().transform().SetParent(nullptr);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b", "c", "d"}));

    // Marked for destruction, an object and everything below it is gone at once, though the
    // objects are freed only at the end of the frame.
    c->gameObject().transform().SetParent(&b->gameObject().transform());
    engine::Destroy(&b->gameObject());
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "d"}));
    Frame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(engine::ActiveListOf<engine::Renderer>().items().size(), 2u);
}

TEST_F(ActiveListTest, SortsIntoTheOrderOfAWalkOfTheScene) {
    Probe* root = Add("root");
    Probe* late = Add("late", &root->gameObject());
    Probe* early = Add("early", &root->gameObject());
    Probe* deep = Add("deep", &late->gameObject());
    Probe* second = root->gameObject().AddComponent<Probe>();
    Probe* other = Add("other");
    early->transform().SetAsFirstSibling();
    other->transform().SetSiblingIndex(0);

    std::vector<engine::Component*> items = engine::ActiveListOf<engine::Renderer>().items();
    std::reverse(items.begin(), items.end());
    engine::ActiveList::SortInSceneOrder(items);
    EXPECT_EQ(items, (std::vector<engine::Component*>{other, root, second, early, late, deep}));
}

}  // namespace
