#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class DestroyTest : public enginetest::EngineTest {};

struct Probe : Component {
    static inline std::vector<std::string> log;
    void OnDisable() override { log.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { log.push_back(name() + ".OnDestroy"); }
};

TEST_F(DestroyTest, TakesEffectAtTheEndOfTheFrameAsOneBatch) {
    Probe::log.clear();
    auto* a = GameObject::Create("a");
    auto* child = GameObject::Create("child", a);
    a->AddComponent<Probe>();
    child->AddComponent<Probe>();
    Ref<GameObject> ra(a), rc(child);
    Destroy(a);
    // Until the end of the frame the object is still there and still found.
    EXPECT_TRUE(ra);
    EXPECT_EQ(GameObject::Find("child"), child);
    EXPECT_TRUE(Probe::log.empty());
    Frame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_EQ(ra.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // Everyone is disabled before anyone is told of destruction.
    EXPECT_EQ(Probe::log,
              (std::vector<std::string>{"a.OnDisable", "child.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_THROW(ra->name, MissingReference);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForGameTime) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> r(a);
    Destroy(a, 0.5f);
    FrameLoop::RunFor(0.45f);
    EXPECT_TRUE(r);
    FrameLoop::RunFor(0.1f);
    EXPECT_FALSE(r);
}

TEST_F(DestroyTest, ComponentDestroyKeepsTheObject) {
    auto* a = GameObject::Create("a");
    auto* p = a->AddComponent<Probe>();
    Ref<Probe> rp(p);
    Destroy(p);
    Frame();
    EXPECT_FALSE(rp);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("a"), a);
}

TEST_F(DestroyTest, RemovalDuringUpdateIsSafeForEveryone) {
    // Each killer destroys the next object and creates a new one while the loop runs.
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (GameObject* v = victim.Get()) Destroy(v);
            GameObject::Create("spawn");
        }
    };
    std::vector<Killer*> ks;
    for (int i = 0; i < 20; ++i)
        ks.push_back(GameObject::Create("k" + std::to_string(i))->AddComponent<Killer>());
    for (int i = 0; i < 19; ++i) ks[i]->victim = &ks[i + 1]->gameObject();
    Frame(3);
    EXPECT_EQ(GameObject::Find("k0")->name, "k0");
    EXPECT_EQ(GameObject::Find("k1"), nullptr);
    EXPECT_EQ(GameObject::Find("k19"), nullptr);
}

struct Ticker : Component {
    static inline int ticks = 0;
    void Update() override { ++ticks; }
};
struct Chain : Component {
    Ref<GameObject> other;
    void OnDestroy() override {
        if (GameObject* o = other.Get()) DestroyImmediate(o);
        gameObject().AddComponent<Ticker>();
    }
};

TEST_F(DestroyTest, ADestroyInsideOnDestroyTakesItsOwnTreeAndNothingElse) {
    // One OnDestroy destroys another tree at once and adds a component to its own dying object:
    // no destroyed component may stay in the frame's lists, and the bystander keeps going.
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    GameObject::Create("bKid", b)->AddComponent<Ticker>();
    GameObject::Create("bystander")->AddComponent<Ticker>();
    a->AddComponent<Chain>()->other = b;
    Ticker::ticks = 0;
    Frame();
    EXPECT_EQ(Ticker::ticks, 2);
    Destroy(a);
    Frame();
    Ticker::ticks = 0;
    Frame(2);
    EXPECT_EQ(Ticker::ticks, 2);  // the bystander's, twice
    for (const char* gone : {"a", "b", "bKid"}) EXPECT_EQ(GameObject::Find(gone), nullptr) << gone;
    EXPECT_NE(GameObject::Find("bystander"), nullptr);
    EXPECT_EQ(Scene::Get().ObjectCount(), 1u);
}

TEST_F(DestroyTest, ReferencesToAReusedSlotStayNone) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> old(a);
    Destroy(a);
    Frame();
    // New objects may take the freed slot; the old handle must not see them.
    for (int i = 0; i < 10; ++i) GameObject::Create("new");
    EXPECT_FALSE(old);
    EXPECT_TRUE(old == nullptr);
}

TEST_F(DestroyTest, SurvivorsOutliveSceneUnload) {
    auto* keep = GameObject::Create("keep");
    auto* kid = GameObject::Create("kid", keep);
    DontDestroyOnLoad(kid);  // marks the root of its tree
    auto* gone = GameObject::Create("gone");
    Ref<GameObject> rk(kid), rg(gone);
    Scene::Get().UnloadAll(false);
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rg);
    EXPECT_TRUE(keep->dontDestroyOnLoad());
}

}  // namespace
