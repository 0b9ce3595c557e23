/*
 * Builds small object trees and checks how placement, lookup, order and activation behave across
 * parent and child links. Each test creates its own objects through GameObject::Create and then
 * reads the result back through Transform or the static lookups. No frame is run in these tests,
 * so what they check has to hold as soon as the call returns. The expected numbers are worked out
 * by hand from the local values set just before them.
 */
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GameObjectTest : public enginetest::EngineTest {};

// Two separate component types let the lookup test show that a search for one type does not return
// the other.
struct Marker : Component {
    int value = 0;
};
struct OtherMarker : Component {};

// Compares with a tolerance because rotation through a quaternion leaves small float errors, so a
// coordinate that should be 0 may not be exactly 0.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(GameObjectTest, WorldTransformFollowsTheParentChain) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    parent->transform().SetLocalPosition({1, 2, 0});
    parent->transform().SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1}));
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale is applied first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns
    // by 90 degrees to (0, 2, 0), and adding the parent's (1, 2, 0) gives (1, 4, 0).
    ExpectNear(child->transform().position(), {1, 4, 0});
    EXPECT_NEAR(child->transform().rotation().ZDegrees(), 90, 1e-3f);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
    // Moving the parent later moves the child (cached world values are refreshed).
    parent->transform().SetLocalPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 2, 0});
    // World position set on a child lands exactly there.
    child->transform().SetPosition({3, -1, 0.5f});
    ExpectNear(child->transform().position(), {3, -1, 0.5f});
    // With the parent at the origin, turned by 90 degrees and scaled by 2, both sides should be
    // (-0.5, -1.5, 0.5): the turn is undone first, giving (-1, -3, 0.5), then x and y are halved.
    ExpectNear(parent->transform().InverseTransformPoint({3, -1, 0.5f}), child->transform().localPosition());
}

TEST_F(GameObjectTest, SetParentKeepsOrDropsWorldPlacement) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetLocalPosition({5, 0, 0});
    b->transform().SetLocalPosition({1, 1, 0});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 1, 0});
    // By default the world position is kept, so the local one is recomputed: (1, 1, 0) minus the
    // parent's (5, 0, 0) is (-4, 1, 0).
    ExpectNear(b->transform().localPosition(), {-4, 1, 0});
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 1, 0});
    // With false the local position is kept instead, so the object jumps in the world from (1, 1,
    // 0) to (6, 1, 0).
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().position(), {6, 1, 0});
    // A cycle is refused.
    a->transform().SetParent(&b->transform());
    // b is already a child of a, so accepting the call would close a loop with no root. The
    // refused call leaves a without a parent.
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(GameObjectTest, FindsByNameTagPathAndIndex) {
    auto* canvas = GameObject::Create("Canvas");
    // This name and the next differ by one underscore, so a lookup has to match the whole name
    // exactly.
    auto* panel = GameObject::Create("BoosterPanel", canvas);
    auto* inner = GameObject::Create("Booster_Panel", panel);
    auto* second = GameObject::Create("Second", canvas);
    inner->tag = "booster";
    second->tag = "booster";
    EXPECT_EQ(GameObject::Find("Booster_Panel"), inner);
    // A path given to GameObject::Find starts at a root object, while the one given to
    // Transform::Find below starts under that transform and leaves out "Canvas".
    EXPECT_EQ(GameObject::Find("Canvas/BoosterPanel/Booster_Panel"), inner);
    EXPECT_EQ(canvas->transform().Find("BoosterPanel/Booster_Panel"), &inner->transform());
    EXPECT_EQ(canvas->transform().GetChild(1), &second->transform());
    // Canvas has two children, so index 2 is just past the end and gives null rather than an
    // error.
    EXPECT_EQ(canvas->transform().GetChild(2), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("booster"), inner);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("booster").size(), 2u);
    // Inactive objects are hidden from the global lookups but not from Transform::Find.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Booster_Panel"), nullptr);
    // inner is hidden through its inactive parent although its own switch was not touched. Second
    // sits outside that panel and is the one left.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("booster").size(), 1u);
    EXPECT_EQ(canvas->transform().Find("BoosterPanel/Booster_Panel"), &inner->transform());
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderCanBeReadAndChanged) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
    // The order goes from a, b, c to c, a, b. Moving a to the end then gives c, b, a, which leaves
    // b at index 1.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(2), &a->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p);
    p->SetActive(false);
    // activeSelf is the object's own switch and does not change with the parent. activeInHierarchy
    // also needs the ancestors to be active.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    p->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // Moving an active object under an inactive parent deactivates it.
    auto* q = GameObject::Create("q");
    q->SetActive(false);
    c->transform().SetParent(&q->transform());
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(GameObjectTest, ComponentLookupsOnSelfChildrenAndParents) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p);
    auto* g = GameObject::Create("g", c);
    auto* m1 = p->AddComponent<Marker>();
    auto* m2 = g->AddComponent<Marker>();
    g->AddComponent<OtherMarker>();
    EXPECT_EQ(p->GetComponent<Marker>(), m1);
    EXPECT_EQ(p->GetComponent<OtherMarker>(), nullptr);
    // c has no such component itself, so the search has to go down to g.
    EXPECT_EQ(c->GetComponentInChildren<OtherMarker>(), g->GetComponent<OtherMarker>());
    // The upward search begins at the object itself: g finds its own m2, while c has no Marker and
    // goes on to m1 on p.
    EXPECT_EQ(g->GetComponentInParent<Marker>(), m2);
    EXPECT_EQ(c->GetComponentInParent<Marker>(), m1);
    EXPECT_EQ(p->GetComponentsInChildren<Marker>().size(), 2u);
    g->SetActive(false);
    // Components on inactive objects are left out unless true is passed, so m2 drops out here and
    // returns in the next check.
    EXPECT_EQ(p->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(p->GetComponentsInChildren<Marker>(true).size(), 2u);
}

}  // namespace
