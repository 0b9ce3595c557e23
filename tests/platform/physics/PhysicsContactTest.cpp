#include <string>
#include <vector>

#include "PhysicsTest.h"

using namespace engine;

namespace {

class PhysicsContactTest : public enginetest::PhysicsTest {
protected:
    using Log = std::vector<std::string>;
    static Log TakeLog() { return std::exchange(enginetest::ContactProbe::Log(), {}); }
};

enum class Kind { Static, Dynamic, Kinematic };

struct TriggerCase {
    const char* what;
    Kind mover;
    bool moverTrigger;
    Kind other;
    bool otherTrigger;
    bool enters;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.what;
}

class TriggerEnterTest : public PhysicsContactTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerEnterTest, EntersOncePerEntryOnBothSides) {
    const TriggerCase& tc = GetParam();
    auto* other = Box("other", {0, 0}, {1, 1});
    other->SetTrigger(tc.otherTrigger);
    if (tc.other != Kind::Static) Body(other, tc.other == Kind::Kinematic);
    auto* mover = Circle("mover", {-3, 0}, 0.25f);
    mover->SetTrigger(tc.moverTrigger);
    if (tc.mover != Kind::Static) Body(mover, tc.mover == Kind::Kinematic);
    auto* otherProbe = Probe(other);
    auto* moverProbe = Probe(mover);

    Frame(3);
    EXPECT_EQ(moverProbe->triggers, 0);
    // Moved by game code: bodies are teleported, static colliders follow.
    mover->transform().SetPosition({0.2f, 0, 0});
    Frame(30);
    int expected = tc.enters ? 1 : 0;
    EXPECT_EQ(moverProbe->triggers, expected) << tc.what;
    EXPECT_EQ(otherProbe->triggers, expected) << tc.what;
    if (tc.enters) {
        EXPECT_EQ(TakeLog(), (Log{"other <- mover", "mover <- other"})) << tc.what;
    }

    mover->transform().SetPosition({-3, 0, 0});
    Frame(3);
    mover->transform().SetPosition({0.4f, 0.1f, 0});
    Frame(3);
    EXPECT_EQ(moverProbe->triggers, 2 * expected) << tc.what;
    EXPECT_EQ(otherProbe->triggers, 2 * expected) << tc.what;
    // Switched off and on while inside counts as a new entry.
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    Frame(3);
    EXPECT_EQ(moverProbe->triggers, 3 * expected) << tc.what;
    EXPECT_EQ(moverProbe->collisions + otherProbe->collisions, 0) << tc.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerEnterTest,
    ::testing::Values(
        TriggerCase{"dynamic solid into static trigger", Kind::Dynamic, false, Kind::Static, true, true},
        TriggerCase{"dynamic trigger into static solid", Kind::Dynamic, true, Kind::Static, false, true},
        TriggerCase{"kinematic trigger into static solid", Kind::Kinematic, true, Kind::Static, false, true},
        TriggerCase{"kinematic solid into static trigger", Kind::Kinematic, false, Kind::Static, true, true},
        TriggerCase{"kinematic solid into dynamic trigger", Kind::Kinematic, false, Kind::Dynamic, true,
                    true},
        TriggerCase{"kinematic trigger into kinematic solid", Kind::Kinematic, true, Kind::Kinematic, false,
                    true},
        TriggerCase{"static trigger onto static solid: no body, no entry", Kind::Static, true, Kind::Static,
                    false, false},
        TriggerCase{"two solids are no trigger pair", Kind::Kinematic, false, Kind::Static, false, false}));

TEST_F(PhysicsContactTest, TriggerEntersMovingBodiesAndReachTheBodyObject) {
    // The trigger sits on a child of the body: the body's object hears too.
    auto* root = Object("root", {-3, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({6, 0});
    auto* sensor = Circle("sensor", {-3, 0.5f}, 0.25f, 0, root);
    sensor->SetTrigger(true);
    auto* wall = Box("wall", {0, 0.5f}, {0.5f, 3});
    auto* rootProbe = root->AddComponent<enginetest::ContactProbe>();
    auto* sensorProbe = Probe(sensor);
    auto* wallProbe = Probe(wall);
    EXPECT_EQ(sensor->attachedRigidbody(), rb);

    Frame(60);  // passes through the wall within the second
    EXPECT_GT(root->transform().position().x, 1.f);
    EXPECT_EQ(sensorProbe->triggers, 1);
    EXPECT_EQ(rootProbe->triggers, 1);
    EXPECT_EQ(wallProbe->triggers, 1);
    // The sensor was made first, so its side hears first: its object, then its body's.
    EXPECT_EQ(TakeLog(), (Log{"sensor <- wall", "root <- wall", "wall <- sensor"}));
}

TEST_F(PhysicsContactTest, CollisionEnterCarriesContactPointsNormalsAndVelocities) {
    auto* ground = Box("ground", {0, 0}, {10, 1});
    auto* ball = Circle("ball", {0, 2}, 0.5f);
    auto* rb = Body(ball, false, 1);
    auto* groundProbe = Probe(ground);
    auto* ballProbe = Probe(ball);

    Frame(90);
    ASSERT_EQ(ballProbe->collisions, 1);
    ASSERT_EQ(groundProbe->collisions, 1);
    const Collision2D& b = ballProbe->received[0];
    EXPECT_EQ(b.collider, ground);
    EXPECT_EQ(b.thisCollider, ball);
    EXPECT_EQ(b.otherRigidbody, nullptr);
    EXPECT_EQ(b.thisRigidbody, rb);
    EXPECT_EQ(b.gameObject(), &ground->gameObject());
    ASSERT_EQ(b.contacts.size(), 1u);
    EXPECT_NEAR(b.contacts[0].point.x, 0, 1e-3f);
    EXPECT_NEAR(b.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(b.contacts[0].normal.y, 1, 1e-5f);  // from the ground towards the ball
    EXPECT_GT(b.relativeVelocity.y, 3.f);           // the ground, seen from the falling ball, comes up

    const Collision2D& g = groundProbe->received[0];
    EXPECT_EQ(g.collider, ball);
    EXPECT_EQ(g.otherRigidbody, rb);
    EXPECT_NEAR(g.contacts[0].normal.y, -1, 1e-5f);
    EXPECT_FLOAT_EQ(g.relativeVelocity.y, -b.relativeVelocity.y);
    // Resting on the ground: no further entries, and it stays on top.
    EXPECT_NEAR(ball->transform().position().y, 1.f, 0.03f);
}

TEST_F(PhysicsContactTest, DeliveryOrderFollowsCreation) {
    auto* ground = Box("ground", {0, 0}, {10, 1});
    // Made in this order, placed in the other: delivery goes by creation, not by place.
    auto* b1 = Circle("b1", {2, 1.5f}, 0.5f);
    auto* b2 = Circle("b2", {-2, 1.5f}, 0.5f);
    auto* t = Box("zone", {0, 1.5f}, {10, 3});
    t->SetTrigger(true);
    for (auto* c : {static_cast<Component*>(ground), static_cast<Component*>(b1), static_cast<Component*>(b2),
                    static_cast<Component*>(t)})
        Probe(c);
    Body(b1, false, 1);
    Body(b2, false, 1);

    Frame(2);  // both enter the zone in the first step
    EXPECT_EQ(TakeLog(), (Log{"b1 <- zone", "zone <- b1", "b2 <- zone", "zone <- b2"}));
    Frame(60);  // both land in the same step; solid contacts come before triggers
    EXPECT_EQ(TakeLog(), (Log{"ground <- b1", "b1 <- ground", "ground <- b2", "b2 <- ground"}));
}

TEST_F(PhysicsContactTest, GlidingBoardOfTriggersMeetsBodiesWhereItIs) {
    // A board of static triggers (the slots) and one solid, gliding down past a still body
    // and onto a falling ball, moved twice a frame with queries between, as the game's
    // scroll and preview do. Static triggers move in the broadphase without the engine's
    // own move: what a query or a body meets must still be where the board is.
    auto* board = Object("board", {0, 2});
    std::vector<Collider2D*> slots;
    for (int i = 0; i < 12; ++i) {
        auto* s =
            Box("slot" + std::to_string(i), {0, 2 + 0.5f * static_cast<float>(i)}, {0.46f, 0.46f}, 0, board);
        s->SetTrigger(true);
        slots.push_back(s);
    }
    auto* ledge = Box("ledge", {3, 2}, {1, 0.2f}, 0, board);
    auto* catcher = Circle("catcher", {0.2f, 0}, 0.1f);
    Body(catcher, true);
    Probe(catcher);
    auto* ball = Circle("ball", {3, -4}, 0.25f);
    Body(ball)->SetVelocity({0, 0.5f});
    Probe(ball);
    Probe(ledge);

    auto found = [](Vec2 at) { return Names(Physics2D::OverlapCircleAll(at, 0.01f)); };
    for (int f = 0; f < 100; ++f) {
        float y = 2 - 0.07f * static_cast<float>(f);
        board->transform().SetPosition({0.6f, y, 0});
        Collider2D* s = slots[static_cast<size_t>(f) % slots.size()];
        Vec2 before = s->worldCenter();
        EXPECT_EQ(found(before), (std::vector<std::string>{s->name()})) << "frame " << f;
        board->transform().SetPosition({0, y, 0});
        EXPECT_TRUE(found(before).empty()) << "frame " << f;
        EXPECT_EQ(found(s->worldCenter()), (std::vector<std::string>{s->name()})) << "frame " << f;
        Frame();
    }
    // Each slot entered the still body once, in the order they reached it.
    Log expected;
    for (int i = 0; i < 11; ++i) expected.push_back("catcher <- slot" + std::to_string(i));
    Log log = TakeLog();
    Log entries;
    for (const std::string& e : log)
        if (e.starts_with("catcher")) entries.push_back(e);
    EXPECT_EQ(entries, expected);
    // The solid came down onto the rising ball and turned it back.
    EXPECT_NE(std::find(log.begin(), log.end(), "ledge <- ball"), log.end());
    EXPECT_LT(ball->transform().position().y, -3.5f);
}

TEST_F(PhysicsContactTest, CallbacksMayDestroyDisableOrAddBodies) {
    // The falling ball (made first, so it hears first) destroys the ground at once: the
    // ground's callback and the ball's second one are skipped.
    auto* ball = Circle("ball", {0, 1.2f}, 0.5f);
    auto* ground = Box("ground", {0, 0}, {10, 1});
    Body(ball, false, 1);
    Probe(ground);
    auto* ballProbe = Probe(ball);
    auto* second = ball->gameObject().AddComponent<enginetest::ContactProbe>();
    Ref<GameObject> groundRef = &ground->gameObject();
    ballProbe->onCollision = [&](const Collision2D& c) { DestroyImmediate(&c.collider->gameObject()); };
    Frame(60);
    EXPECT_FALSE(groundRef);
    EXPECT_EQ(ballProbe->collisions, 1);
    EXPECT_EQ(second->collisions, 0);
    EXPECT_EQ(TakeLog(), (Log{"ball <- ground"}));
    EXPECT_LT(ball->transform().position().y, 0.f);  // falls through where the ground was

    // A trigger switches off what entered it: that side hears nothing.
    auto* zone = Box("zone", {5, 0}, {1, 1});
    zone->SetTrigger(true);
    auto* zoneProbe = Probe(zone);
    auto* visitor = Circle("visitor", {5, 3}, 0.25f);
    Body(visitor, true)->SetVelocity({0, -6});
    auto* visitorProbe = Probe(visitor);
    zoneProbe->onTrigger = [](Collider2D& other) { other.SetEnabled(false); };
    Frame(40);
    EXPECT_EQ(zoneProbe->triggers, 1);
    EXPECT_EQ(visitorProbe->triggers, 0);

    // A trigger gives a body to a static collider in its callback; it falls from then on.
    auto* crate = Box("crate", {10, 0}, {1, 1});
    auto* zone2 = Box("zone2", {10, 0}, {2, 2});
    zone2->SetTrigger(true);
    auto* pusher = Circle("pusher", {10, 5}, 0.25f);
    Body(pusher, true)->SetVelocity({0, -10});
    Probe(zone2)->onTrigger = [&](Collider2D&) {
        if (!crate->attachedRigidbody()) crate->gameObject().AddComponent<Rigidbody2D>();
    };
    Frame(60);
    EXPECT_LT(crate->transform().position().y, -1.f);

    // Destroy (deferred) keeps the object until the frame's end: the other side still hears.
    auto* rock = Circle("rock", {20, 1.2f}, 0.5f);
    auto* floor = Box("floor", {20, 0}, {10, 1});
    Body(rock, false, 1);
    auto* floorProbe = Probe(floor);
    Probe(rock)->onCollision = [&](const Collision2D&) { Destroy(&rock->gameObject()); };
    Ref<GameObject> rockRef = &rock->gameObject();
    Frame(30);
    EXPECT_EQ(floorProbe->collisions, 1);
    EXPECT_FALSE(rockRef);
}

}  // namespace
