/*
 * Checks what overlap, line and ray queries report: which colliders, in what order, and with what
 * points, normals and distances. The cases place colliders, change them through transforms,
 * switches, layers or shape setters, and query straight away without running a frame, so a change
 * must show in the very next query. One case goes below the query functions and compares the
 * shapes held by PhysicsWorld with those worked out from the transforms. Where order matters,
 * results are compared as lists of names.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "platform/core/Layers.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

class PhysicsQueryTest : public enginetest::PhysicsTest {};

// Turns a layer number into a query mask. The layer must be 0 to 31, as a larger shift is
// undefined for a 32-bit value.
constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}

TEST_F(PhysicsQueryTest, OverlapCircleAllListsNearestCentreFirstAndTiesByCreation) {
    // "first" is made before "second" at the same distance from the origin, on the far side.
    Circle("first", {1, 0}, 0.25f, 9);
    Circle("second", {-1, 0}, 0.25f, 9);
    // Its centre is 0.5 from the origin, against 1 for the two circles, so it leads the list
    // although it was made last of the three.
    Box("box", {0, 0.5f}, {0.5f, 0.5f}, 10);
    Circle("trigger", {0, -1.5f}, 0.25f)->SetTrigger(true);
    // This one and the next lie well within the query radius, so they would show up below if
    // switched-off colliders were not left out.
    Circle("disabled", {0, 1}, 0.25f)->SetEnabled(false);
    Circle("inactive", {0.25f, 0}, 0.25f)->gameObject().SetActive(false);
    Circle("far", {4, 4}, 0.25f);

    struct Case {
        const char* what;
        Vec2 center;
        float radius;
        uint32_t mask;
        std::vector<std::string> expected;
    };
    // The touching case is exact: "first" ends at x = 1.25, and a radius of 0.25 around 1.5
    // reaches just that far, while 0.2499 falls short. In the corner case the box's corner (0.25,
    // 0.75) is 0.354 from (0.5, 1), inside the radius of 0.36.
    const Case cases[] = {
        {"nearest first, equal distances by creation",
         {0, 0},
         1.f,
         Physics2D::kAllLayers,
         {"box", "first", "second"}},
        {"triggers included", {0, 0}, 1.5f, Physics2D::kAllLayers, {"box", "first", "second", "trigger"}},
        {"layer mask Ball", {0, 0}, 1.5f, Bit(9), {"first", "second"}},
        {"layer mask Mesh and Default", {0, 0}, 1.5f, Bit(10) | Bit(0), {"box", "trigger"}},
        {"shapes that only touch overlap", {1.5f, 0}, 0.25f, Physics2D::kAllLayers, {"first"}},
        {"just apart", {1.5f, 0}, 0.2499f, Physics2D::kAllLayers, {}},
        {"box corner", {0.5f, 1}, 0.36f, Physics2D::kAllLayers, {"box"}},
        {"nothing there", {10, 10}, 1.f, Physics2D::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.center, c.radius, c.mask)), c.expected) << c.what;
    }
    // The single form returns the head of the same ordering, and null when nothing overlaps.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.5f)->name(), "box");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 10}, 1.f), nullptr);
}

TEST_F(PhysicsQueryTest, QueriesSeeChangesAtOnce) {
    auto* parent = Object("parent", {5, 5});
    auto* child = Circle("child", {5, 5}, 0.25f, 0, parent);
    auto* toggled = Circle("toggled", {0, 0}, 0.25f);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 5}, 0.1f)), (std::vector<std::string>{"child"}));

    // A static collider follows its parent, and its parent's scale, without a frame in between.
    parent->transform().SetPosition({-3, 0, 0});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 5}, 0.1f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-3, 0}, 0.1f)), (std::vector<std::string>{"child"}));
    parent->transform().SetLocalScale({2, 2, 1});
    // The doubled scale makes the radius 0.5, so the circle reaches x = -3.5; unscaled it would
    // end at -3.25 and be missed.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-3.45f, 0}, 0.01f)), (std::vector<std::string>{"child"}));
    EXPECT_FLOAT_EQ(child->bounds().extents.x, 0.5f);

    // Moved under another parent it follows that one, and only that one; a move of a collider
    // and of an object with none in between both show in the next query.
    auto* other = Object("other", {0, 3});
    // Keeps the local values instead of the world position; the next line then puts the child
    // right on its new parent.
    child->transform().SetParent(&other->transform(), false);
    child->transform().SetLocalPosition({0, 0, 0});
    other->transform().SetPosition({2, 3, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 3}, 0.1f)), (std::vector<std::string>{"child"}));
    // Moving the former parent must no longer carry the child along.
    parent->transform().SetPosition({7, 7, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 3}, 0.1f)), (std::vector<std::string>{"child"}));
    // A move of an object without a collider, put between the others, must not hide the moves that
    // follow.
    Object("bystander", {0, 0})->transform().SetPosition({1, 1, 0});
    other->transform().SetPosition({-2, 3, 0});
    toggled->transform().SetPosition({0, -1, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-2, 3}, 0.1f)), (std::vector<std::string>{"child"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, -1}, 0.1f)), (std::vector<std::string>{"toggled"}));
    // Back to the origin, where the checks below look for it.
    toggled->transform().SetPosition({0, 0, 0});

    // Switches and layers.
    toggled->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    toggled->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 1u);
    toggled->gameObject().SetActive(false);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    toggled->gameObject().SetActive(true);
    toggled->gameObject().SetLayer(9);
    // After the layer change the old layer's mask must miss the collider and the new one's must
    // find it.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f, Bit(0)).empty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, Bit(9)).size(), 1u);
    toggled->SetRadius(2);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.9f, 0}, 0.01f)), (std::vector<std::string>{"toggled"}));
}

TEST_F(PhysicsQueryTest, GlidingBoardKeepsEveryColliderExactlyOnItsObject) {
    // A board as the game builds it: slots on the board, scaled balls under a plain holder, each
    // with a trigger of its own on a child, and one turned box; most of the scene's colliders.
    auto* board = Object("board", {0.3f, 1.7f});
    auto* holder = GameObject::Create("holder", board);
    std::vector<Collider2D*> all;
    // Each round adds three entries, so slot i is at all[3i], ball i at all[3i + 1] and search i
    // at all[3i + 2]. The indices used in the loop below rely on this: all[4] is ball1, all[8] is
    // search2.
    for (int i = 0; i < 12; ++i) {
        float x = 0.1f + 0.47f * static_cast<float>(i);
        all.push_back(Box("slot" + std::to_string(i), {x, 2.3f}, {0.46f, 0.46f}, 10, board));
        auto* ball = Circle("ball" + std::to_string(i), {x + 0.03f, 2.31f}, 0.5f, 9, holder);
        ball->transform().SetLocalScale({0.43f, 0.43f, 1});
        // One ball off its object's centre, so that the offset is turned and scaled along with the
        // board.
        if (i == 5) ball->SetOffset({0.1f, -0.07f});
        all.push_back(ball);
        auto* search = Circle("search" + std::to_string(i), {x + 0.13f, 2.2f}, 0.5f, 12, &ball->gameObject());
        search->SetTrigger(true);
        all.push_back(search);
    }
    auto* turned = Box("turned", {1, 1}, {0.3f, 0.2f}, 0, board);
    turned->transform().SetLocalEulerZ(30);
    all.push_back(turned);
    auto* loose = Circle("loose", {-2, -2}, 0.25f);
    all.push_back(loose);

    // To the last bit, as the transforms have it, whatever moves with the board.
    auto exact = [&](int frame) {
        // Brings the world's shapes up to date with the transforms before they are compared.
        PhysicsWorld::Get().Sync();
        for (Collider2D* c : all) {
            // A disabled collider has no current shape to compare; this skips ball2 from frame 30
            // to 32.
            if (!PhysicsWorld::Get().TakesPart(*c)) continue;
            EXPECT_EQ(PhysicsWorld::Get().CurrentShape(*c), c->worldShape()) << c->name() << " at " << frame;
        }
    };
    // A first comparison before anything moves, so a later failure points to the movement.
    exact(-1);
    for (int f = 0; f < 40; ++f) {
        // The board moves in every frame, and the steps below add other changes on top. The uneven
        // step makes rounding show: a shape merely shifted by each move could drift from one
        // computed afresh.
        board->transform().SetPosition({0.3f, 1.7f - 0.0731f * static_cast<float>(f), 0});
        if (f % 7 == 3)
            all[4]->transform().SetLocalPosition({0.61f, 0.6f + 0.01f * static_cast<float>(f), 0});
        if (f % 9 == 4) all[8]->transform().SetLocalPosition({0.2f, 0.01f * static_cast<float>(f), 0});
        // Frame 10 also moves ball1, so the board, the holder and a ball all change before one
        // sync.
        if (f == 10) holder->transform().SetLocalPosition({0.01f, 0, 0});
        if (f == 12) holder->transform().SetLocalPosition({0, 0, 0});
        if (f == 15) board->transform().SetLocalEulerZ(5);
        if (f == 17) board->transform().SetLocalEulerZ(0);
        // Moves ball0 from the holder straight to the board, so it has one parent less to follow.
        if (f == 20) all[1]->transform().SetParent(&board->transform());
        if (f == 22) loose->transform().SetParent(holder->transform().GetChild(3));
        if (f == 25) board->transform().SetLocalScale({1.5f, 1.5f, 1});
        if (f == 28) board->transform().SetLocalScale({1, 1, 1});
        if (f == 30) all[7]->SetEnabled(false);
        // The board went on gliding while ball2 was off, so its old shape must not come back with
        // it.
        if (f == 33) all[7]->SetEnabled(true);
        exact(f);
    }
    // Queries find them where they are.
    Vec2 at = all[9]->worldCenter();
    // The point is the centre of slot3, not of a ball. ball3 sits 0.03 across and 0.01 up from it,
    // well within its scaled radius of 0.215, and the mask keeps the slot itself out of the
    // result.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(at, 0.01f, Bit(9))), (std::vector<std::string>{"ball3"}));
}

TEST_F(PhysicsQueryTest, OffsetsAndRotationsPlaceShapes) {
    auto* box = Box("box", {2, 0}, {2, 0.5f});
    box->transform().SetLocalEulerZ(90);  // now 0.5 wide and 2 tall
    box->SetOffset({0.5f, 0});            // along the object's own x axis: up
    EXPECT_NEAR(box->worldCenter().x, 2, 1e-5f);
    EXPECT_NEAR(box->worldCenter().y, 0.5f, 1e-5f);
    // The turned box spans y -0.5 to 1.5 and x 1.75 to 2.25: this point is inside, while the next
    // query reaches left only to x = 2.3 and misses.
    EXPECT_EQ(Physics2D::OverlapCircleAll({2, 1.4f}, 0.05f).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({2.5f, 0.5f}, 0.2f).empty());
    // Circles take the larger of the two scales.
    auto* c = Circle("c", {-2, 0}, 0.5f);
    c->transform().SetLocalScale({1, -3, 1});
    // The sign of the scale does not count: 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(c->bounds().extents.y, 1.5f);
    // The larger scale holds across as well: the circle reaches x = -3.5, though its x scale is 1.
    EXPECT_EQ(Physics2D::OverlapCircleAll({-3.4f, 0}, 0.01f).size(), 1u);
}

TEST_F(PhysicsQueryTest, LinecastAllReportsEveryHitNearestFirstWithPointsAndNormals) {
    Box("near", {2, 0}, {1, 1}, 10);
    Box("middle", {4, 0}, {1, 1}, 11);
    Circle("far", {6, 0}, 0.5f, 9)->SetTrigger(true);
    Box("aside", {4, 3}, {1, 1});

    auto hits = Physics2D::LinecastAll({0, 0}, {10, 0});
    ASSERT_EQ(hits.size(), 3u);
    const char* names[] = {"near", "middle", "far"};
    // The left faces of the three shapes: each centre less 0.5.
    const float xs[] = {1.5f, 3.5f, 5.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider->name(), names[i]);
        EXPECT_NEAR(hits[i].point.x, xs[i], 1e-5f);
        EXPECT_NEAR(hits[i].point.y, 0, 1e-5f);
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-5f);
        EXPECT_NEAR(hits[i].distance, xs[i], 1e-5f);
        // The fraction is the distance over the line's length of 10, so 0.15 for the first hit.
        EXPECT_NEAR(hits[i].fraction, xs[i] / 10, 1e-6f);
    }
    // Leaves out layer 10, and with it "near".
    auto masked = Physics2D::LinecastAll({0, 0}, {10, 0}, Bit(9) | Bit(11));
    ASSERT_EQ(masked.size(), 2u);
    EXPECT_EQ(masked[0].collider->name(), "middle");
    // Cast the other way, the line meets "far" first, on its right side, so the normal points
    // right.
    EXPECT_EQ(Physics2D::Linecast({10, 0}, {0, 0}).collider->name(), "far");
    EXPECT_NEAR(Physics2D::Linecast({10, 0}, {0, 0}).normal.x, 1, 1e-5f);
    EXPECT_FALSE(Physics2D::Linecast({0, -2}, {10, -2}));
}

TEST_F(PhysicsQueryTest, RaycastFromInsideHitsAtTheStartAndStopsAtItsDistance) {
    Box("near", {2, 0}, {1, 1});
    Box("middle", {4, 0}, {1, 1});

    // The direction has length 2 but counts as a direction only: the ray ends 3 units on, at x =
    // 5, and meets "middle" after 1.5, half its length.
    auto hits = Physics2D::RaycastAll({2, 0}, {2, 0}, 3);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "near");
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vec2{2, 0}));
    // Inside a shape there is no face to take a normal from, so the hit gets the reverse of the
    // ray's direction.
    EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[1].fraction, 0.5f, 1e-6f);
    // Ends at x = 3.4, just short of the face of "middle" at 3.5.
    EXPECT_EQ(Physics2D::RaycastAll({2, 0}, {1, 0}, 1.4f).size(), 1u);
    // Unbounded by default.
    EXPECT_EQ(Physics2D::RaycastAll({-100, 0}, {1, 0}).size(), 2u);
    EXPECT_NEAR(Physics2D::Raycast({-100, 0}, {1, 0}).distance, 101.5f, 1e-3f);
    // A zero-length cast finds what contains its point.
    EXPECT_EQ(Physics2D::LinecastAll({4.2f, 0.1f}, {4.2f, 0.1f}).size(), 1u);
}

TEST_F(PhysicsQueryTest, RaycastMeetsTurnedBoxesOnTheirFaces) {
    auto* box = Box("diamond", {0, 4}, {1, 1});
    box->transform().SetLocalEulerZ(45);
    RaycastHit2D hit = Physics2D::Raycast({-3, 4.2f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    // The diamond's left tip is sqrt(0.5) from its centre. The ray passes 0.2 above that centre,
    // where the 45 degree face has receded by 0.2, so it hits at about x = -0.507 with a normal
    // pointing up and left.
    EXPECT_NEAR(hit.point.x, 0.2f - std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-5f);
}

}  // namespace
