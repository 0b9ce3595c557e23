/*
 * Runs bodies, static colliders and layer rules through simulated frames, then checks where things
 * end up, how fast they move and what queries find. A typical case builds objects with the
 * fixture's helpers, advances time with Frame or with single 0.02 s frames, and reads transforms,
 * body state and probe counts. Settings such as gravity and the layer matrix are reached through
 * static calls, so they are shared state; a case that needs a second fresh run calls
 * FrameLoop::Reset and builds its objects anew. The last two cases feed JSON to the matrix loader
 * and the scene builder instead of stepping time.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PhysicsTest.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class PhysicsBodyTest : public enginetest::PhysicsTest {
protected:
    // A closed room of bouncy, frictionless walls around the origin, 6 wide and 4 tall.
    void Room() {
        // The inner faces lie at x = +-3 (3.5 less half the thickness of 1) and y = +-2. The side
        // walls reach y = +-3 and the other two x = +-4, so the pieces overlap at the corners and
        // leave no gap.
        const struct {
            Vec2 at, size;
        } walls[] = {{{-3.5f, 0}, {1, 6}}, {{3.5f, 0}, {1, 6}}, {{0, -2.5f}, {8, 1}}, {{0, 2.5f}, {8, 1}}};
        for (auto& w : walls) Box("wall", w.at, w.size)->SetMaterial({0.f, 1.f});
    }
};

// Each speed gets a fresh engine run and its own room. The slanted start direction makes the ball
// meet both pairs of walls.
TEST_F(PhysicsBodyTest, BallBouncesBetweenWallsWithoutLosingSpeed) {
    for (float speed : {0.5f, 5.f, 20.f}) {
        FrameLoop::Reset();
        Room();
        auto* ball = Circle("ball", {0, 0}, 0.25f);
        auto* rb = Body(ball);
        rb->SetAngularDrag(0);
        Vec2 v = Vec2{1, 0.37f}.Normalized() * speed;
        rb->SetVelocity(v);
        auto* probe = Probe(ball);

        Frame(1200);  // 20 s
        // The tolerance scales with the speed: 0.002 at speed 20, 0.00005 at 0.5.
        EXPECT_NEAR(rb->velocity().Length(), speed, speed * 1e-4f) << speed;
        Vec3 p = ball->transform().position();
        // The ball's centre stops its radius short of the walls, at 3 - 0.25 = 2.75 across and 2 -
        // 0.25 = 1.75 up; the extra 0.01 leaves room for slight penetration.
        EXPECT_LT(std::abs(p.x), 2.76f) << speed;
        EXPECT_LT(std::abs(p.y), 1.76f) << speed;
        // 20 s of travel over a 5.5 x 3.5 box gives at least this many wall hits.
        int expected = static_cast<int>(speed * 20 * 0.93f / 5.5f + speed * 20 * 0.34f / 3.5f) - 1;
        // The normalized direction is about (0.938, 0.347), rounded down to 0.93 and 0.34 so the
        // estimate stays low. At speed 5 that is 16.9 + 9.7 = 26.6 crossings, cut to 26, less one
        // for the start in the middle: 25.
        EXPECT_GE(probe->collisions, std::max(expected, 1)) << speed;
    }
}

TEST_F(PhysicsBodyTest, SameInputsGiveTheSamePositions) {
    // One complete run: reset, build, simulate, then flatten x, y and rotation of each ball into a
    // list. Everything that affects the outcome is set in here, so both runs start alike.
    auto run = [this] {
        FrameLoop::Reset();
        Physics2D::SetGravity({0, -9.81f});
        Box("floor", {0, -3}, {12, 1});
        // Turned clockwise, the ramp sends the balls that land on it to the right, into their
        // neighbours, so the result depends on many contacts.
        Box("ramp", {-2, -1}, {4, 0.3f})->transform().SetLocalEulerZ(-20);
        std::vector<Rigidbody2D*> balls;
        for (int i = 0; i < 12; ++i) {
            // Neighbours are 0.7 apart with a diameter of 0.6, so no two balls start out
            // overlapping.
            auto* c = Circle("b" + std::to_string(i), {-4 + 0.7f * i, 2 + 0.3f * (i % 3)}, 0.3f);
            c->SetBounciness(0.4f);
            balls.push_back(Body(c, false, 1));
        }
        Frame(150);
        std::vector<float> out;
        for (auto* rb : balls) {
            Vec3 p = rb->transform().position();
            out.insert(out.end(), {p.x, p.y, rb->rotation()});
        }
        return out;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    // Compared without tolerance: a difference in the last bit of one value fails the test.
    EXPECT_EQ(first, second);
}

TEST_F(PhysicsBodyTest, BodiesComeAndGoAtRunTime) {
    auto* c = Circle("c", {0, 0}, 0.25f);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 1u);
    auto* rb = c->gameObject().AddComponent<Rigidbody2D>();
    // The link between collider and body is there at once, before a frame has run.
    EXPECT_EQ(c->attachedRigidbody(), rb);
    Frame(30);
    float fallen = c->transform().position().y;
    EXPECT_LT(fallen, -0.5f);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, fallen}, 0.1f).size(), 1u);

    Destroy(rb);
    // Destroy takes effect at the end of the frame, so the body is still attached until one has
    // run.
    Frame(1);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // Read after that frame, since the body may still have moved during it.
    float y = c->transform().position().y;
    Frame(30);
    EXPECT_EQ(c->transform().position().y, y);  // static again, where it was left
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, y}, 0.1f).size(), 1u);

    // Deactivated, the body is gone; back, it carries on from where it is.
    rb = c->gameObject().AddComponent<Rigidbody2D>();
    c->gameObject().SetActive(false);
    Frame(30);
    EXPECT_EQ(c->transform().position().y, y);
    c->gameObject().SetActive(true);
    Frame(30);
    EXPECT_LT(c->transform().position().y, y - 0.5f);
}

TEST_F(PhysicsBodyTest, ColliderBelowABodyMovesWithIt) {
    auto* root = Object("root", {0, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({3, 0});
    auto* arm = Box("arm", {1, 0}, {0.5f, 0.5f}, 0, root);
    Frame(60);
    float x = root->transform().position().x;
    // Expected from the steps actually run, at 0.02 s each, because frames and fixed steps do not
    // line up one to one.
    EXPECT_NEAR(x, 3 * 0.02f * Time::fixedStepCount(), 1e-4f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({x + 1, 0}, 0.1f)), (std::vector<std::string>{"arm"}));
    // Moving the child within its body moves its shape.
    arm->transform().SetLocalPosition({0, 2, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({x, 2}, 0.1f)), (std::vector<std::string>{"arm"}));
    // Teleporting the body from game code keeps its velocity.
    root->transform().SetPosition({-5, 0, 0});
    // Taken after the teleport, so the difference below counts just the steps that follow it.
    uint64_t steps = Time::fixedStepCount();
    Frame(6);
    EXPECT_NEAR(root->transform().position().x, -5 + 3 * 0.02f * (Time::fixedStepCount() - steps), 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
}

TEST_F(PhysicsBodyTest, BoardOfStaticCollidersMovesAndTakesBodiesLater) {
    // Enough static colliders under one parent that its move takes the pass over all of them.
    auto* board = Object("board", {0, 0});
    for (int i = 0; i < 20; ++i)
        Circle("ball" + std::to_string(i), {static_cast<float>(i), 0}, 0.25f, 0, board);
    auto* loose = Circle("loose", {0, -3}, 0.25f);
    auto* rider = Object("rider", {0, -6});
    Body(Circle("seat", {10, -6}, 0.25f), true);  // a body somewhere keeps the search for one going
    EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 0.1f).size(), 1u);

    board->transform().SetPosition({0, 2, 0});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 0}, 0.1f).empty());
    // The last ball shows that the move reached the whole board; "loose", which is not under it,
    // must stay put.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({19, 2}, 0.1f)), (std::vector<std::string>{"ball19"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, -3}, 0.1f)), (std::vector<std::string>{"loose"}));

    // Found static once, a collider still joins a body added above it or one it is moved under.
    auto* ball3 = board->transform().Find("ball3");
    ASSERT_NE(ball3, nullptr);
    // The body goes on the first ball found, ball0, and not on the board, so the other balls
    // remain static.
    auto* rb = Body(board->GetComponentInChildren<CircleCollider2D>());
    rb->SetVelocity({0, -5});
    // Keeps its world position, so "loose" stays at (0, -3) and from now on moves with the rider.
    loose->transform().SetParent(&rider->transform(), true);
    Body(rider->AddComponent<CircleCollider2D>(), false)->SetVelocity({5, 0});
    Frame(10);
    // Ten frames are about 0.17 s, or 8 steps: at speed 5 that is 0.8 of travel, from y = 2 to at
    // most about 1.2.
    EXPECT_LT(board->transform().Find("ball0")->position().y, 1.5f);
    EXPECT_EQ(ball3->position().y, 2.f);  // a sibling, not below the body
    EXPECT_GT(loose->transform().position().x, 0.5f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 2}, 0.1f)), (std::vector<std::string>{"ball3"}));
    Vec3 at = loose->transform().position();
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({at.x, at.y}, 0.1f)), (std::vector<std::string>{"loose"}));
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMoves) {
    auto step = [] { FrameLoop::RunFrame(0.02f); };  // exactly one fixed step
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* rb = Body(a);
    rb->SetMass(2);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);  // impulse / mass, whatever the collider's size
    // Clears the impulse's result so that the next check sees the force alone.
    rb->SetVelocity({});
    rb->AddForce({100, 0});  // for one step: 100 * 0.02 / 2
    step();
    // The second step proves that a force is used up after one: if it still acted, the speed would
    // be 2.
    step();
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);

    auto* k = Circle("k", {5, 0}, 0.25f);
    auto* kb = Body(k, true);
    kb->SetVelocity({0, 1});
    // For the coming step the move target takes the place of the velocity: y ends at 0.5, not at
    // 0.52.
    kb->MovePosition({6, 0.5f});
    kb->MoveRotation(90);
    step();
    EXPECT_NEAR(kb->position().x, 6, 1e-4f);
    EXPECT_NEAR(kb->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(kb->rotation(), 90, 1e-3f);
    EXPECT_NEAR(k->transform().position().x, 6, 1e-4f);
    EXPECT_NEAR(k->transform().rotation().ZDegrees(), 90, 1e-2f);
    EXPECT_NEAR(kb->velocity().y, 1, 1e-6f);  // its own velocity is kept for later steps
    step();
    // With the move used up, the kept velocity applies again: 0.5 + 1 * 0.02.
    EXPECT_NEAR(kb->position().y, 0.52f, 1e-4f);

    // Not simulated: no movement, no part in queries; back on, it goes on.
    kb->SetSimulated(false);
    Vec2 at = kb->position();
    step();
    EXPECT_EQ(kb->position(), at);
    EXPECT_TRUE(Physics2D::OverlapCircleAll(at, 0.1f).empty());
    kb->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll(at, 0.1f).size(), 1u);
}

TEST_F(PhysicsBodyTest, LayerMatrixKeepsPairsApart) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 10));
    // Set as (10, 9) but read as (9, 10): the order of a pair must not matter.
    Physics2D::IgnoreLayerCollision(10, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 10));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(9) & (1u << 10), 0u);

    Box("ground", {0, 0}, {10, 1}, 10);
    auto* zone = Box("zone", {0, 1.5f}, {10, 1}, 10);
    zone->SetTrigger(true);
    auto* ball = Circle("ball", {0, 3}, 0.25f, 0);
    Body(ball, false, 1);
    auto* probe = Probe(ball);
    Frame(2);
    ball->gameObject().SetLayer(9);  // changed while falling: the new layer's rules apply
    Frame(60);
    // Below the ground's underside at -0.5, so the ball went through both the trigger and the
    // solid.
    EXPECT_LT(ball->transform().position().y, -1.f);
    EXPECT_EQ(probe->collisions + probe->triggers, 0);

    // A new engine run starts from the project's matrix again.
    FrameLoop::Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 10));
}

TEST_F(PhysicsBodyTest, CollisionMatrixReadsPairsOfLayerNamesOrNumbers) {
    LogCapture log;
    Physics2D::LoadCollisionMatrix(nlohmann::json::parse(
        R"({"ignore": [["Ball", "Mesh"], [13, 14], ["Mesh", "Mesh"], ["Nope", "Ball"], [3]]})"));
    // Pairs are read back in the opposite order. The names stand for layers 9 (Ball) and 10
    // (Mesh), and a layer may be paired with itself.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(14, 13));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 10));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));
    // The unknown name and the one-element entry are each reported, while the good pairs around
    // them still apply.
    EXPECT_EQ(log.Count("not a pair of known layers"), 2);
    // An array at the top is rejected as a whole, and the pairs loaded before are gone afterwards.
    Physics2D::LoadCollisionMatrix(nlohmann::json::parse(R"(["Ball", "Mesh"])"));
    EXPECT_TRUE(log.Contains("must be {\"ignore\""));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(10, 9));
}

TEST_F(PhysicsBodyTest, SceneFilesSetColliderAndBodyFields) {
    auto doc = nlohmann::json::parse(R"({"objects": [{"name": "s", "position": [1, 2, 0], "components": [
        {"type": "CircleCollider2D", "radius": 0.75, "isTrigger": true, "offset": [0.5, 0]},
        {"type": "BoxCollider2D", "size": [2, 3], "friction": 0, "bounciness": 1},
        {"type": "Rigidbody2D", "isKinematic": true, "simulated": true, "gravityScale": 0.5, "drag": 0.1,
         "angularDrag": 0.2, "mass": 3, "freezeRotation": true}]}]})");
    BuiltTree tree = SceneBuilder::Build(doc, "test.json", false);
    std::vector<GameObject*> roots = tree.roots;
    // The built objects move into the scene; the raw root pointers are used from here on.
    Scene::Get().AdoptAll(std::move(tree.objects), roots);
    GameObject* s = roots.front();

    auto* circle = s->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius(), 0.75f);
    EXPECT_TRUE(circle->isTrigger());
    // Position (1, 2) plus offset (0.5, 0).
    EXPECT_EQ(circle->worldCenter(), (Vec2{1.5f, 2}));
    auto* box = s->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{2, 3}));
    EXPECT_EQ(box->friction(), 0);
    EXPECT_EQ(box->bounciness(), 1);
    auto* rb = s->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.1f);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.2f);
    EXPECT_FLOAT_EQ(rb->mass(), 3);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    // The point is 0.7 above the circle's centre, within its radius of 0.75, and inside the box,
    // which spans y 0.5 to 3.5. Both colliders sit on one object, so its name comes twice.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 2.7f}, 0.01f)), (std::vector<std::string>{"s", "s"}));
}

}  // namespace
