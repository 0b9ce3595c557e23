/*
 * Keeps a Box2D world in step with the scene's colliders and rigidbodies, and answers overlap and
 * ray queries from it. Collider changes are queued or noticed through their transforms and reach
 * the engine in Sync, which teleports moved bodies, updates fixtures, refilters layers and then
 * sets masses. Step syncs, steps the engine, writes the new poses to the transforms and delivers
 * collisions and trigger entries last. Queries sync first too, so they see the transforms as they
 * stand. A collider with no rigidbody above it gets a static body of its own, and follow records
 * move many of these cheaply when a common ancestor glides.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Box2DLink.h"
#include "platform/physics/BroadphaseVisitor.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

constexpr Vec2 kDefaultGravity{0, -9.81f};
// Contacts closing slower than this (m/s) do not bounce; low, so slow balls bounce exactly too.
constexpr float kDefaultBounceThreshold = 0.001f;
// Components hold angles and spin in degrees, the engine in radians: multiply on the way out,
// divide on the way in.
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

// Lives outside the class so that Alive() can be asked before the world exists or after its
// destructor, without Get() creating one.
bool g_alive = false;

// Turns a (cos, sin) axis into radians: (0, 1) gives about 1.5708, a quarter turn.
float AngleOf(Vec2 axis) {
    return std::atan2(axis.y, axis.x);
}

// EnableBody stores the owner in the user data. The static bodies made in UpdateCollider carry
// none, so for them this is null.
Rigidbody2D* BodyOwner(b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Leaves out centre and axis on purpose: a static collider that only moved or turned keeps its
// fixture and has its body moved instead.
bool SameSize(const Shape2D& a, const Shape2D& b) {
    return a.kind == b.kind && a.radius == b.radius && a.half == b.half;
}

// The engine keeps a fixture's broadphase proxies (protected) and the broadphase's tree
// (private) to itself; MoveStatic moves a static trigger's proxies in the tree directly. The
// proxies are reached through a derived class, the tree through an explicit instantiation,
// whose names are not access-checked.
struct FixtureProxies : b2Fixture {
    // The member pointer named through the derived class has the type of a b2Fixture member, so it
    // applies to a plain fixture without a cast, and no FixtureProxies object is needed.
    static b2FixtureProxy* First(b2Fixture& f) { return f.*(&FixtureProxies::m_proxies); }
    static int32 Count(const b2Fixture& f) { return f.*(&FixtureProxies::m_proxyCount); }
};
// A function returning a pointer to member. It is declared here so that calls find it, and defined
// by the friend below once the template is instantiated with the private tree.
b2DynamicTree b2BroadPhase::*BroadphaseTree();
template <b2DynamicTree b2BroadPhase::*Tree>
struct BroadphaseTreeOf {
    friend b2DynamicTree b2BroadPhase::*BroadphaseTree() { return Tree; }
};
template struct BroadphaseTreeOf<&b2BroadPhase::m_tree>;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld w;
    return w;
}

bool PhysicsWorld::Alive() {
    return g_alive;
}

PhysicsWorld::PhysicsWorld()
    : gravity_(kDefaultGravity),
      bounceThreshold_(kDefaultBounceThreshold),
      recorder_(matrix_, bounceThreshold_) {
    g_alive = true;
    // Also creates the system's static object before this constructor ends, so that object is
    // destroyed after the world.
    PhysicsSystem::EnsureRegistered();
}

PhysicsWorld::~PhysicsWorld() {
    g_alive = false;
}

// ---- settings ----

void PhysicsWorld::EnsureSettings() {
    if (settingsLoaded_) return;
    // Set before loading, so the project's matrix is read once until Reset clears the flag.
    settingsLoaded_ = true;
    const nlohmann::json& project = Resources::ProjectSettings();
    static const nlohmann::json none;
    // Both branches are lvalues of one type, so this binds to the stored JSON without a copy; the
    // static null value stands in when the project has no matrix.
    const nlohmann::json& m =
        project.is_object() && project.contains("collisionMatrix") ? project["collisionMatrix"] : none;
    matrix_.Load(m, "data/project.json");
    // Fixtures that already exist were paired under the old matrix; the next refilter in Sync
    // makes the engine judge them again.
    refilterAll_ = true;
}

void PhysicsWorld::SetGravity(Vec2 g) {
    // Kept as well as passed on, because worlds come and go and EnsureWorld starts a new one from
    // this value.
    gravity_ = g;
    if (world_) world_->SetGravity(ToB2(g));
}

const LayerCollisionMatrix& PhysicsWorld::Matrix() {
    EnsureSettings();
    return matrix_;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The project's matrix has to be in place first, or a later load would overwrite this change.
    EnsureSettings();
    matrix_.Ignore(a, b, ignore);
    refilterAll_ = true;
}

void PhysicsWorld::LoadMatrix(const nlohmann::json& matrix, const char* source) {
    // Counts as loaded, so that EnsureSettings does not replace this matrix with the project's.
    settingsLoaded_ = true;
    matrix_.Load(matrix, source);
    refilterAll_ = true;
}

// ---- the engine's world ----

void PhysicsWorld::EnsureWorld() {
    if (world_) return;
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    // announced_ tells whether a static body has gone through SetTransform since the last step. A
    // new world has seen none, so its first trigger move takes that way.
    announced_ = false;
    world_->SetContactListener(&recorder_);
    world_->SetContactFilter(&recorder_);
}

// Can leave world_ null, so code that goes on after a call to this, or to Sync, has to check the
// pointer again.
void PhysicsWorld::DropWorldIfEmpty() {
    // A fresh world for every scene keeps runs identical: the broadphase tree and contact
    // order depend on the world's whole history.
    if (world_ && world_->GetBodyCount() == 0) {
        world_.reset();
        triggerPairs_.clear();
    }
}

// ---- registration ----

void PhysicsWorld::Queue(Collider2D& c) {
    // The flag keeps a collider in the queue at most once, however many of its settings change
    // between two syncs.
    if (c.queued_) return;
    c.queued_ = true;
    queue_.push_back(&c);
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    // registryIndex_ is the collider's slot in colliders_ and -1 outside the registry, so a
    // repeated call does nothing.
    if (c->registryIndex_ >= 0) return;
    c->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    // follow_ runs parallel to colliders_: entry i belongs to collider i, and removal has to swap
    // both in the same way.
    follow_.emplace_back();
    c->needsRebuild_ = true;
    c->layer_ = c->gameObject().layer();
    // Paired with RemoveWatch in RemoveCollider. The watch counts lead MovedColliders to the
    // transforms that have colliders on or below them.
    c->transform().AddWatch();
    Queue(*c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    if (c->registryIndex_ < 0) return;
    // Goes first, while registryIndex_ is still valid, because it clears the follow record through
    // that index.
    DropFixture(*c);
    size_t i = static_cast<size_t>(c->registryIndex_);
    // The last collider fills the gap: with five registered, removing index 1 moves the one at 4
    // into slot 1. When c is itself the last, the next line rewrites its own index, which is why
    // the -1 comes later.
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = static_cast<int>(i);
    colliders_.pop_back();
    follow_[i] = follow_.back();
    follow_.pop_back();
    c->registryIndex_ = -1;
    c->transform().RemoveWatch();
    c->moved_ = false;
    if (c->queued_) {
        std::erase(queue_, c);
        c->queued_ = false;
    }
    c->body_.Reset();
    // Switched off and on again, it enters what it overlaps afresh.
    uint64_t order = c->CreationIndex();
    std::erase_if(triggerPairs_,
                  [order](const TriggerPair& p) { return p.orderA == order || p.orderB == order; });
    DropWorldIfEmpty();
}

void PhysicsWorld::ColliderChanged(Collider2D* c) {
    // An unregistered collider needs no mark, since AddCollider asks for a rebuild anyway.
    if (c->registryIndex_ < 0) return;
    c->needsRebuild_ = true;
    Queue(*c);
}

void PhysicsWorld::RegisterBody(Rigidbody2D* rb) {
    if (rb->registryIndex_ >= 0) return;
    rb->registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
    // emplace keeps the first body of an object. The second stays in bodies_, but FindBodyFor goes
    // by this map, so no collider attaches to it.
    if (!bodyByObject_.emplace(&rb->gameObject(), rb).second)
        Log::Warning("{}: a second Rigidbody2D on one object is ignored", rb->Describe());
    structureDirty_ = true;
    // Changes BodyEpoch, which ends the "no body above" answers that colliders remember.
    ++bodiesChanged_;
}

void PhysicsWorld::UnregisterBody(Rigidbody2D* rb) {
    // Runs before the registry check, so the engine body is released even for a component that is
    // not registered.
    DisableBody(rb);
    if (rb->registryIndex_ < 0) return;
    size_t i = static_cast<size_t>(rb->registryIndex_);
    bodies_[i] = bodies_.back();
    bodies_[i]->registryIndex_ = static_cast<int>(i);
    bodies_.pop_back();
    rb->registryIndex_ = -1;
    auto it = bodyByObject_.find(&rb->gameObject());
    // A second body on the same object must not take away the entry of the first.
    if (it != bodyByObject_.end() && it->second == rb) bodyByObject_.erase(it);
    structureDirty_ = true;
    ++bodiesChanged_;
}

void PhysicsWorld::EnableBody(Rigidbody2D* rb) {
    if (rb->body_) return;
    EnsureWorld();
    const Transform& t = rb->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    b2BodyDef def;
    def.type = rb->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(Shape2D::AxisOf(q));
    // DisableBody saves the last velocities in these fields, so a body switched off and on again
    // goes on at its old speed.
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ / kRadToDeg;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.gravityScale = rb->gravityScale_;
    def.fixedRotation = rb->freezeRotation_;
    def.enabled = rb->simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&def);
    // Two poses are remembered. The synced one is the transform as the engine last knew it, for
    // TeleportIfMoved; the written one is the engine's pose as the transform last got it, for
    // WriteBack.
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = q;
    // Read back from the engine instead of copied from p and q, so that WriteBack's exact
    // comparison finds no move until the engine makes one.
    rb->writtenPosition_ = FromB2(rb->body_->GetPosition());
    rb->writtenAngle_ = rb->body_->GetAngle();
    ApplyMass(*rb);
    // Colliders on and below this object may now sit on static bodies or have no fixture; the full
    // pass in Sync attaches them here.
    structureDirty_ = true;
}

void PhysicsWorld::DisableBody(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    // Saved while the engine body still exists, for the next EnableBody.
    rb->velocity_ = FromB2(b->GetLinearVelocity());
    rb->angularVelocity_ = b->GetAngularVelocity() * kRadToDeg;
    // The body's fixtures go with it; their colliders re-attach at the next sync.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = ColliderOf(f);
        c->fixture_ = nullptr;
        c->needsRebuild_ = true;
    }
    world_->DestroyBody(b);
    rb->body_ = nullptr;
    // A move asked for but not yet made is dropped with the body.
    rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
    structureDirty_ = true;
    DropWorldIfEmpty();
}

// Gives the body its configured mass while its shapes decide the centre and the spread. A 2 by 1
// box weighs 2 at density 1; with mass_ 5 its inertia is scaled by 2.5. It has to run again after
// fixtures come or go, because Box2D then recomputes the mass from density.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();  // density 1: places the centre and shapes the inertia
    b2MassData md;
    b->GetMassData(&md);
    // Box2D replaces a mass of zero or less with 1, so a tiny positive one is the floor.
    float m = std::max(rb.mass_, 1e-6f);
    if (md.mass > 0) {
        md.I *= m / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = m;
    b->SetMassData(&md);
}

// ---- sync ----

uint64_t PhysicsWorld::BodyEpoch() const {
    // Body registrations count in the low 32 bits and hierarchy changes above them, so either
    // gives a new value: 3 registrations at hierarchy epoch 2 make 8589934595.
    return bodiesChanged_ + (Transform::HierarchyEpoch() << 32);
}

// Finds the nearest body on the collider's own object or above it. The result may be switched off,
// with a null body_, which the caller has to handle.
Rigidbody2D* PhysicsWorld::FindBodyFor(Collider2D& c) {
    if (bodyByObject_.empty()) return nullptr;
    // A body being destroyed never comes back, so "none above" holds until a body registers
    // or the hierarchy changes.
    uint64_t epoch = BodyEpoch();
    if (c.noBodySince_ == epoch) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto it = bodyByObject_.find(&t->gameObject());
        if (it != bodyByObject_.end() && !it->second->IsBeingDestroyed()) return it->second;
    }
    c.noBodySince_ = epoch;
    return nullptr;
}

Shape2D PhysicsWorld::BodyFrameShape(const Collider2D& c, const Rigidbody2D& rb) const {
    // The collider object's pose relative to the body's object, composed from local values
    // only, so a moving body never makes its colliders look changed.
    Vec3 pos{};
    Quat rot{};
    Vec3 scale{1, 1, 1};
    const Transform* bodyTransform = &rb.transform();
    for (const Transform* t = &c.transform(); t && t != bodyTransform; t = t->parent()) {
        // Each level scales, turns and shifts what has been composed so far. A collider at local x
        // 1 under an object at x 3 with scale 2 starts at 1 and ends at 3 + 2 * 1 = 5.
        pos = t->localPosition() + t->localRotation() * Vec3::Scale(t->localScale(), pos);
        rot = t->localRotation() * rot;
        scale = Vec3::Scale(t->localScale(), scale);
    }
    // The body object's scale is applied here, but its position and rotation are left out because
    // the engine body carries them. Rescaling the body therefore changes the shape and rebuilds
    // the fixture; moving it does not.
    Vec3 s = bodyTransform->lossyScale();
    return c.MakeShape({s.x * pos.x, s.y * pos.y}, Shape2D::AxisOf(rot), {s.x * scale.x, s.y * scale.y});
}

void PhysicsWorld::DropFixture(Collider2D& c) {
    // The record points at the static body and its tree proxy, so it must not outlive them.
    if (c.registryIndex_ >= 0) follow_[static_cast<size_t>(c.registryIndex_)] = {};
    if (c.staticBody_) {
        // Destroying the static body takes its one fixture along, so only the pointer is left to
        // clear.
        world_->DestroyBody(c.staticBody_);
        c.staticBody_ = nullptr;
        c.fixture_ = nullptr;
    } else if (c.fixture_) {
        b2Body* b = c.fixture_->GetBody();
        b->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
        if (Rigidbody2D* rb = BodyOwner(b)) {
            // Losing a fixture makes Box2D recompute the mass from density. The body's flag says
            // which one needs ApplyMass, the world's flag tells Sync to look for it.
            rb->massDirty_ = true;
            massDirty_ = true;
        }
    }
}

void PhysicsWorld::BuildFixture(Collider2D& c, b2Body* body, const Shape2D& local) {
    // The shapes can live on the stack because CreateFixture clones the one it is given.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (local.kind == Shape2D::Kind::Circle) {
        circle.m_p = ToB2(local.center);
        circle.m_radius = local.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(local.half.x, local.half.y, ToB2(local.center), AngleOf(local.axis));
        def.shape = &box;
    }
    // ApplyMass counts on one density for all fixtures, so that area alone sets centre and inertia
    // before the scaling.
    def.density = 1;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.restitutionThreshold = bounceThreshold_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
}

// Brings one collider's fixture in line with its transform, layer and settings. Under a rigidbody
// the fixture is placed in that body's frame; otherwise the collider has its own static body. When
// nothing relevant changed it leaves the engine alone, which is what allows Sync to run it over
// all colliders.
void PhysicsWorld::UpdateCollider(Collider2D& c) {
    int layer = c.gameObject().layer();
    bool layerChanged = layer != c.layer_;
    c.layer_ = layer;
    bool rebuild = c.needsRebuild_;
    c.needsRebuild_ = false;

    if (Rigidbody2D* rb = FindBodyFor(c)) {
        if (!rb->body_) {  // the body is switched off: so is the collider
            // Switching the body on sets structureDirty_, so the collider is visited again and,
            // having no fixture, is built then.
            DropFixture(c);
            c.body_ = rb;
            return;
        }
        Shape2D s = BodyFrameShape(c, *rb);
        // The fixture can stay if it already sits on this very body and the shape in the body's
        // frame is the same, which holds however far the body itself has travelled.
        bool same =
            !rebuild && c.fixture_ && !c.staticBody_ && c.fixture_->GetBody() == rb->body_ && s == c.built_;
        if (same) {
            if (layerChanged) c.fixture_->Refilter();
            return;
        }
        DropFixture(c);
        c.body_ = rb;
        c.built_ = s;
        // With an invalid shape the collider stays registered without a fixture and is tried again
        // when it is next visited.
        if (s.Valid()) BuildFixture(c, rb->body_, s);
        rb->massDirty_ = true;
        massDirty_ = true;
        return;
    }

    const Transform& t = c.transform();
    Vec3 p = t.position();
    Vec3 sc = t.lossyScale();
    Shape2D s = c.MakeShape({p.x, p.y}, Shape2D::AxisOf(t.rotation()), {sc.x, sc.y});
    if (!rebuild && c.staticBody_ && SameSize(s, c.built_)) {
        // The body's position is the centre: a pass of followers moves it and nothing else.
        if (s.center != c.staticAt_ || s.axis != c.built_.axis) {
            MoveStatic(c, s.center, AngleOf(s.axis));
            c.built_ = s;
        }
        // A changed layer needs no new fixture, only a fresh look at what it may touch.
        if (layerChanged) c.fixture_->Refilter();
        NoteFollow(c);
        return;
    }
    DropFixture(c);
    c.body_.Reset();
    c.built_ = s;
    if (!s.Valid()) return;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(s.center);
    def.angle = AngleOf(s.axis);
    c.staticBody_ = world_->CreateBody(&def);
    c.staticAt_ = s.center;
    // The body takes the centre and the turn, the fixture just the size. A box at (3, 2) turned a
    // quarter becomes a body at (3, 2) with angle 1.5708 and an unturned box around (0, 0), so a
    // later move only has to set the body.
    Shape2D local = s;
    local.center = {};
    local.axis = {1, 0};
    BuildFixture(c, c.staticBody_, local);
    NoteFollow(c);
}

// Records how a static collider's place follows from the root of its hierarchy, so that FollowPass
// can move it when the root moves. The record is emptied first; the returns before it is filled
// leave it without a body, which sends the collider through UpdateCollider. It needs staticAt_ and
// the axis in built_ to be up to date.
void PhysicsWorld::NoteFollow(Collider2D& c) {
    Follow& f = follow_[static_cast<size_t>(c.registryIndex_)];
    f = {};
    const Transform& t = c.transform();
    if (!c.staticBody_ || !t.parent()) return;
    auto plain = [](const Transform& x) {
        return x.localPosition() == Vec3{} && x.localRotation() == Quat::Identity() &&
               x.localScale() == Vec3{1, 1, 1};
    };
    // With nothing turned on the way up to the root, the position is the root's plus each
    // moved object's local position (times the scale above it), added as the transforms add
    // them, to the last bit; plain objects between add nothing. Two such steps at most.
    Vec2 steps[2];
    int n = 0;
    const Transform* frame = &t;
    for (; frame->parent(); frame = frame->parent()) {
        // This is the world rotation. Anything turned would make the offset depend on more than
        // sums, so such a collider gets no record.
        if (!(frame->rotation() == Quat::Identity())) return;
        if (frame != &t && plain(*frame)) continue;
        if (n == 2) return;
        Vec3 l = frame->localPosition();
        Vec3 s = frame->parent()->lossyScale();
        steps[n++] = {s.x * l.x, s.y * l.y};
    }
    if (!(frame->rotation() == Quat::Identity())) return;
    // The walk went upwards, so the step nearest the root was stored last but is added first. The
    // collider's own step is always stored, so n is at least 1. With the root at (10, 0), a row at
    // local (0, 2) and a tile at local (1, 0), first is (0, 2), second (1, 0) and the sum (11, 2).
    Vec2 first = steps[n - 1], second = n == 2 ? steps[0] : Vec2{};
    Vec3 g = frame->position();
    Vec2 at = Vec2{g.x + first.x, g.y + first.y} + second;
    Vec3 p = t.position();
    // Compared exactly: the record is kept only if the sum reproduces the transform's position to
    // the last bit, or a glide would place the collider differently from UpdateCollider.
    if (at.x != p.x || at.y != p.y) return;
    Vec3 sc = t.lossyScale();
    // With the object placed at the origin, the shape's centre is the collider's own offset,
    // scaled.
    Vec2 offset = c.MakeShape({}, c.built_.axis, {sc.x, sc.y}).center;
    if (at + offset != c.staticAt_) return;
    uint64_t epoch = Transform::HierarchyEpoch();
    if (throughsEpoch_ != epoch) {
        throughs_.clear();
        throughsEpoch_ = epoch;
    }
    // Moving an object between collider and root changes the recorded steps. MovedFollowers looks
    // these transforms up to find the colliders for which that happened.
    for (const Transform* x = t.parent(); x != frame; x = x->parent()) throughs_.insert(x);
    // The record already works from here on; what follows adds the data for moving a trigger's box
    // straight in the tree.
    f = {c.staticBody_, frame, first, second, offset, frame->lossyScale(), AngleOf(c.built_.axis), epoch};
    // An unturned trigger's box in the tree is its shape's box about the centre, the sums
    // taken as the engine takes them (with no turn, its products leave the vertices as they
    // are), so a glide can move it without reading the body, the fixture or the shape.
    b2Fixture* fixture = c.fixture_;
    const b2Rot& q = c.staticBody_->GetTransform().q;
    if (!fixture->IsSensor() || FixtureProxies::Count(*fixture) != 1 || q.s != 0 || q.c != 1) return;
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_polygon) {
        const auto& poly = *static_cast<const b2PolygonShape*>(shape);
        f.low = f.high = FromB2(poly.m_vertices[0]);
        for (int32 i = 1; i < poly.m_count; ++i) {
            Vec2 v = FromB2(poly.m_vertices[i]);
            f.low = {std::min(f.low.x, v.x), std::min(f.low.y, v.y)};
            f.high = {std::max(f.high.x, v.x), std::max(f.high.y, v.y)};
        }
    } else if (shape->GetType() == b2Shape::e_circle) {
        // A circle's box is its centre padded by the radius, so low and high are one point and
        // skin does the rest: radius 0.5 around (3, 1) gives (2.5, 0.5) to (3.5, 1.5).
        f.low = f.high = FromB2(static_cast<const b2CircleShape*>(shape)->m_p);
    } else {
        return;
    }
    // For a polygon this is the thin margin Box2D keeps around it, for a circle the radius;
    // ComputeAABB pads by the same value.
    f.skin = shape->m_radius;
    // The id stays good while the fixture lives, and DropFixture clears the record along with it.
    f.proxy = FixtureProxies::First(*fixture)[0].proxyId;
}

// Goes through the colliders in registry order. Those in changed, and those whose record does not
// hold, get a full UpdateCollider; the rest are placed from their record. The order is that of a
// full pass, so the engine sees the moves in the same sequence.
void PhysicsWorld::FollowPass(const std::vector<Collider2D*>& changed) {
    std::vector<size_t> marked;
    marked.reserve(changed.size());
    for (const Collider2D* c : changed) marked.push_back(static_cast<size_t>(c->registryIndex_));
    std::sort(marked.begin(), marked.end());
    uint64_t epoch = Transform::HierarchyEpoch();
    const Transform* frame = nullptr;
    bool frameOk = false;
    Vec2 g;
    auto next = marked.begin();
    b2DynamicTree* tree = world_ ? &(Broadphase().*BroadphaseTree()) : nullptr;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        bool isMarked = false;
        while (next != marked.end() && *next == i) {
            isMarked = true;
            ++next;
        }
        const Follow& f = follow_[i];
        if (!isMarked && f.body && f.hierarchy == epoch) {
            // Neighbours in the registry often share a frame, so its rotation and position are
            // read again only when the frame differs from the last one.
            if (f.frame != frame) {
                frame = f.frame;
                frameOk = frame->rotation() == Quat::Identity();
                Vec3 p = frame->position();
                g = {p.x, p.y};
            }
            // The steps were scaled and summed for an unturned frame of this scale; after a turn
            // or a rescale they no longer apply, and UpdateCollider takes over.
            if (frameOk && frame->lossyScale() == f.frameScale) {
                // As UpdateCollider would, without reading the collider or its object.
                Vec2 at = Vec2{g.x + f.first.x, g.y + f.first.y} + f.second;
                Vec2 center = at + f.offset;
                Collider2D& c = *colliders_[i];
                // Nothing to tell the engine: the frame may have changed without this collider
                // ending up elsewhere.
                if (center == c.staticAt_) continue;
                // Solid colliders and turned triggers have no proxy noted. Before the step's first
                // announced move, MoveStatic is needed too, as it sends that move through the
                // engine.
                if (f.proxy < 0 || !announced_) {
                    MoveStatic(c, center, f.angle);
                    continue;
                }
                // MoveStatic's way for an unturned trigger, with what NoteFollow kept.
                c.staticAt_ = center;
                b2AABB box;
                box.lowerBound = {(center.x + f.low.x) - f.skin, (center.y + f.low.y) - f.skin};
                box.upperBound = {(center.x + f.high.x) + f.skin, (center.y + f.high.y) + f.skin};
                // Zero displacement, because SetTransform also updates the tree with the same pose
                // at start and end, so the fattened box is not stretched ahead.
                tree->MoveProxy(f.proxy, box, b2Vec2(0, 0));
                continue;
            }
        }
        Collider2D* c = colliders_[i];
        c->moved_ = false;
        UpdateCollider(*c);
    }
}

void PhysicsWorld::MoveStatic(Collider2D& c, Vec2 center, float angle) {
    b2Body* body = c.staticBody_;
    b2Fixture* f = body->GetFixtureList();  // its own body carries only its fixture
    c.staticAt_ = center;
    // A trigger never makes a contact (ContactRecorder turns every pair with one down), so
    // the engine reads a static trigger's body only when it moves it: the tree's boxes are
    // all that matter. Its proxies move in the tree as SetTransform would move them, without
    // the pair search a move out of the fattened box asks for (every pair found would be
    // turned down). One move a step still goes through the engine, which then looks for new
    // pairs at the start of the step as it would after any move.
    if (!f->IsSensor() || !announced_ || angle != body->GetAngle()) {
        body->SetTransform(ToB2(center), angle);
        announced_ = true;
        return;
    }
    // A copy: the body's own transform is not written, so the current centre has to be taken from
    // staticAt_.
    b2Transform xf = body->GetTransform();
    xf.p = ToB2(center);
    b2DynamicTree& tree = Broadphase().*BroadphaseTree();
    b2FixtureProxy* proxies = FixtureProxies::First(*f);
    for (int32 i = 0; i < FixtureProxies::Count(*f); ++i) {
        b2FixtureProxy& p = proxies[i];
        f->GetShape()->ComputeAABB(&p.aabb, xf, p.childIndex);
        tree.MoveProxy(p.proxyId, p.aabb, b2Vec2(0, 0));
    }
}

b2BroadPhase& PhysicsWorld::Broadphase() {
    // The world is ours: only its accessor is const.
    return const_cast<b2BroadPhase&>(world_->GetContactManager().m_broadPhase);
}

void PhysicsWorld::TeleportIfMoved(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    // Exact comparison works because WriteBack stores the pose it left in the transform, so the
    // step's own result is not mistaken for a teleport.
    if (p == rb.syncedPosition_ && q == rb.syncedRotation_) return;
    float angle = AngleOf(Shape2D::AxisOf(q));
    rb.body_->SetTransform({p.x, p.y}, angle);
    // A sleeping body would not react to its new surroundings. Its velocity is kept, since
    // SetTransform changes only the pose.
    rb.body_->SetAwake(true);
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = q;
    // WriteBack measures from here, so it leaves the transform alone unless the engine moves the
    // body on.
    rb.writtenPosition_ = FromB2(rb.body_->GetPosition());
    rb.writtenAngle_ = rb.body_->GetAngle();
}

bool PhysicsWorld::MovedFollowers(const std::vector<Transform*>& open, std::vector<Collider2D*>& out) {
    // The set was gathered under another hierarchy and says nothing about this one. False makes
    // Sync visit all colliders, which also renews the records.
    if (throughsEpoch_ != Transform::HierarchyEpoch()) return false;
    auto markOwn = [&](const Transform& t) {
        for (const auto& comp : t.gameObject().components()) {
            auto* c = ComponentAs<Collider2D>(comp.get());
            // moved_ doubles as a visited mark, so a collider reached by two routes is listed
            // once; the pass that handles it clears the mark.
            if (c && c->registryIndex_ >= 0 && !c->moved_) {
                c->moved_ = true;
                out.push_back(c);
            }
        }
    };
    // A follower's position holds while its own transform and those it looks through to its
    // frame stay as they were: below anything else that changed, the frames take care of it.
    std::vector<const Transform*> below;
    for (const Transform* t : open) {
        // The changed object's own local position is one of the recorded steps, so the colliders
        // on it need a full update.
        if (t->ownWatches() > 0) markOwn(*t);
        if (throughs_.count(t)) below.push_back(t);
    }
    while (!below.empty()) {
        const Transform* t = below.back();
        below.pop_back();
        for (const Transform* child : t->children()) {
            // A zero count means no collider in this subtree, so it is skipped.
            if (child->watchesBelow() == 0) continue;
            if (child->ownWatches() > 0) markOwn(*child);
            below.push_back(child);
        }
    }
    return true;
}

// Collects the colliders whose transforms changed. With follow set, out holds just those that
// cannot be placed from their records; a false result means nothing was collected and all have to
// be visited.
bool PhysicsWorld::MovedColliders(std::vector<Collider2D*>& out, bool& follow) {
    follow = false;
    std::vector<Transform*> open = Transform::TakeWatchedChanges();
    size_t below = 0;
    for (const Transform* t : open) below += static_cast<size_t>(t->watchesBelow());
    // With 100 colliders, 12 below the changed transforms give 96 and the subtrees are walked; 13
    // give 104 and the follow records are tried. A root with 400 tiles gliding as one takes the
    // second way, usually with nothing left in out.
    if (below * 8 > colliders_.size()) {
        follow = MovedFollowers(open, out);
        return follow;
    }
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        // A transform can turn up both as changed itself and as the child of a changed one; moved_
        // keeps its colliders from being listed twice.
        if (t->ownWatches() > 0) {
            for (const auto& comp : t->gameObject().components()) {
                auto* c = ComponentAs<Collider2D>(comp.get());
                if (c && c->registryIndex_ >= 0 && !c->moved_) {
                    c->moved_ = true;
                    out.push_back(c);
                }
            }
        }
        for (Transform* child : t->children()) {
            if (child->watchesBelow() > 0) open.push_back(child);
        }
    }
    return true;
}

void PhysicsWorld::Sync(bool beforeStep) {
    uint64_t epoch = Transform::ChangeEpoch();
    bool moved = epoch != syncedEpoch_;
    // Lets a query return at once when nothing changed. A new layer alone does not count here,
    // because the queries read the layer from the object themselves.
    if (!beforeStep && !moved && !structureDirty_ && queue_.empty() && !massDirty_ && !refilterAll_) return;
    EnsureSettings();
    if (!world_) {
        // With nothing registered no world is made, and the epoch is noted so that later queries
        // leave early.
        if (colliders_.empty() && bodies_.empty()) {
            syncedEpoch_ = epoch;
            queue_.clear();
            structureDirty_ = false;
            return;
        }
        EnsureWorld();
    }

    if (moved) {
        // Bodies go before colliders, so that a fixture created further down starts at its body's
        // new place.
        for (Rigidbody2D* rb : bodies_) {
            if (rb->body_) TeleportIfMoved(*rb);
        }
    }
    bool full = moved || structureDirty_;
    uint64_t layerEpoch = GameObject::LayerEpoch();
    bool relayered = layerEpoch != syncedLayerEpoch_;
    // When bodies came or went, any collider may belong to another one, so all are visited. The
    // same goes for a layer change together with movement, as UpdateCollider looks at both.
    if (structureDirty_ || (full && relayered)) {
        for (Collider2D* c : colliders_) UpdateCollider(*c);
        syncedLayerEpoch_ = layerEpoch;
        // The full pass has covered these changes; taking the list here keeps the next sync from
        // working through it again.
        Transform::TakeWatchedChanges();
        for (Collider2D* c : colliders_) c->moved_ = false;
    } else if (full) {
        // A pass over every collider would change only those whose transforms or settings
        // changed; they are taken in the same order, so the world changes in the same order.
        std::vector<Collider2D*> changed;
        bool follow = false;
        bool found = MovedColliders(changed, follow);
        for (Collider2D* c : queue_) {
            // Colliders with moved_ set are already in the list, so one that both moved and
            // changed its settings is updated once.
            if (!c->moved_) changed.push_back(c);
        }
        if (follow) {
            FollowPass(changed);
        } else if (!found) {
            // The board moved: a pass over all of them, where the unmoved ones change nothing.
            for (Collider2D* c : colliders_) {
                c->moved_ = false;
                UpdateCollider(*c);
            }
        } else if (changed.size() * 8 > colliders_.size()) {
            // Most of them: a pass in order costs less than sorting.
            for (Collider2D* c : colliders_) {
                if (!c->moved_ && !c->queued_) continue;
                c->moved_ = false;
                UpdateCollider(*c);
            }
        } else {
            std::sort(changed.begin(), changed.end(), [](const Collider2D* a, const Collider2D* b) {
                return a->registryIndex_ < b->registryIndex_;
            });
            for (Collider2D* c : changed) {
                c->moved_ = false;
                UpdateCollider(*c);
            }
        }
    } else {
        for (Collider2D* c : queue_) UpdateCollider(*c);
    }
    // Cleared after the passes, since the ordered one above picks its colliders by this flag.
    for (Collider2D* c : queue_) c->queued_ = false;
    queue_.clear();
    structureDirty_ = false;

    // After a full pass with changed layers UpdateCollider has already refiltered, so this loop is
    // for a new matrix or for layers changed while nothing moved.
    if (refilterAll_ || (beforeStep && !full && relayered)) {
        // Layers can change without any notice: look before every step.
        for (Collider2D* c : colliders_) {
            if (!c->fixture_) continue;
            int layer = c->gameObject().layer();
            if (refilterAll_ || layer != c->layer_) {
                c->layer_ = layer;
                c->fixture_->Refilter();
            }
        }
        refilterAll_ = false;
        syncedLayerEpoch_ = layerEpoch;
    }
    // Comes after all fixture work, which is what marks the bodies, so a body that gained several
    // fixtures is weighed once.
    if (massDirty_) {
        for (Rigidbody2D* rb : bodies_) {
            if (rb->massDirty_) ApplyMass(*rb);
        }
        massDirty_ = false;
    }
    syncedEpoch_ = epoch;
    DropWorldIfEmpty();
}

// ---- the step ----

std::vector<PhysicsWorld::Move> PhysicsWorld::StartMoves(float dt) {
    // Turns requested moves into velocities for a single step and returns the old ones, which Step
    // puts back. A target 0.5 away at a dt of 0.02 needs a velocity of 25.
    std::vector<Move> moves;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->hasMoveTarget_ && !rb->hasMoveRotation_) continue;
        b2Body* b = rb->body_;
        if (b && b->IsEnabled() && dt > 0) {
            moves.push_back({rb, FromB2(b->GetLinearVelocity()), b->GetAngularVelocity()});
            if (rb->hasMoveTarget_)
                b->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(b->GetPosition())) / dt));
            if (rb->hasMoveRotation_) {
                // The remainder picks the shorter way round: from 350 to 10 degrees the difference
                // of -340 becomes a turn of +20.
                float turn =
                    std::remainder(rb->moveRotation_ / kRadToDeg - b->GetAngle(), 2 * 3.14159265358979f);
                b->SetAngularVelocity(turn / dt);
            }
            b->SetAwake(true);
        }
        // A request lasts for one step, even if the body was switched off or dt was zero.
        rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
    }
    return moves;
}

void PhysicsWorld::WriteBack() {
    std::vector<std::pair<int, Rigidbody2D*>> moved;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled()) continue;
        // Transforms of bodies the engine left in place are not touched, so resting bodies cause
        // no transform changes.
        if (FromB2(b->GetPosition()) == rb->writtenPosition_ && b->GetAngle() == rb->writtenAngle_) continue;
        moved.emplace_back(Depth(rb->transform()), rb);
    }
    // Parents first, so that a parent's move does not undo its child body's.
    std::stable_sort(moved.begin(), moved.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, rb] : moved) {
        b2Body* b = rb->body_;
        Transform& t = rb->transform();
        Vec2 p = FromB2(b->GetPosition());
        // The engine knows nothing of z, so the transform's own depth is kept.
        t.SetPosition({p.x, p.y, t.position().z});
        // The new rotation is purely about z and would wipe out a tilt about another axis, so it
        // is written only when the angle changed.
        if (b->GetAngle() != rb->writtenAngle_)
            t.SetRotation(Quat::AngleAxis(b->GetAngle() * kRadToDeg, {0, 0, 1}));
        rb->writtenPosition_ = p;
        rb->writtenAngle_ = b->GetAngle();
    }
    // Read back after all writes, because a world position stored relative to a parent may come
    // back slightly rounded, and TeleportIfMoved compares exactly.
    for (auto& [depth, rb] : moved) {
        rb->syncedPosition_ = rb->transform().position();
        rb->syncedRotation_ = rb->transform().rotation();
    }
}

// Looks for trigger overlaps itself, as the engine makes no contacts for them. It starts from the
// fixtures of enabled rigidbodies, so two static colliders are never reported against each other.
std::vector<ContactEvent> PhysicsWorld::FindTriggerEntries() {
    std::vector<TriggerPair> now;
    const b2BroadPhase& bp = world_->GetContactManager().m_broadPhase;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* ca = ColliderOf(f);
            Shape2D sa = CurrentShape(*ca);
            auto visit = [&](b2Fixture* g) {
                if (g->GetBody() == body) return;
                Collider2D* cb = ColliderOf(g);
                if (!ca->isTrigger_ && !cb->isTrigger_) return;
                if (matrix_.Ignores(ca->layer_, cb->layer_)) return;
                // The tree compares boxes only; the exact shapes decide.
                if (!sa.Overlaps(CurrentShape(*cb))) return;
                Collider2D *lo = ca, *hi = cb;
                // Ordering by creation makes a pair found from both of its bodies come out
                // identical, so that unique can drop the second.
                if (lo->CreationIndex() > hi->CreationIndex()) std::swap(lo, hi);
                now.push_back({lo->CreationIndex(), hi->CreationIndex(), lo, hi});
            };
            BroadphaseVisitor<decltype(visit)> v(bp, visit);
            bp.Query(&v, f->GetAABB(0));
        }
    }
    auto less = [](const TriggerPair& x, const TriggerPair& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    };
    std::sort(now.begin(), now.end(), less);
    now.erase(std::unique(now.begin(), now.end(),
                          [](auto& x, auto& y) { return x.orderA == y.orderA && x.orderB == y.orderB; }),
              now.end());
    std::vector<ContactEvent> entries;
    // Both lists are sorted, so one walk finds what is new: with (1, 2) and (1, 5) before and (1,
    // 5) and (2, 3) now, only (2, 3) is an entry. A pair that separates drops out of the list and
    // counts as new when it meets again.
    auto old = triggerPairs_.begin();
    for (const TriggerPair& p : now) {
        while (old != triggerPairs_.end() && less(*old, p)) ++old;
        if (old != triggerPairs_.end() && !less(p, *old)) continue;  // overlapping before
        ContactEvent e;
        e.trigger = true;
        e.a = p.a;
        e.b = p.b;
        e.orderA = p.orderA;
        e.orderB = p.orderB;
        entries.push_back(e);
    }
    triggerPairs_ = std::move(now);
    return entries;
}

void PhysicsWorld::Step(float dt) {
    Sync(true);
    // Sync drops a world without bodies, and then there is nothing to step.
    if (!world_) return;
    std::vector<Move> moves = StartMoves(dt);
    recorder_.StartStep();
    world_->Step(dt, 8, 3);
    // The engine has handled the announced move, so the next static trigger move has to announce
    // itself again.
    announced_ = false;
    std::vector<ContactEvent> collisions = recorder_.EndStep();
    // Puts back the speeds from before the move, so that a body does not drift on after reaching
    // its target.
    for (const Move& m : moves) {
        m.rb->body_->SetLinearVelocity(ToB2(m.velocity));
        m.rb->body_->SetAngularVelocity(m.angularVelocity);
    }
    WriteBack();
    // The transforms WriteBack has just set would otherwise look like outside changes to the next
    // sync.
    syncedEpoch_ = Transform::ChangeEpoch();
    std::vector<ContactEvent> triggers = FindTriggerEntries();
    // Comes last, so that a handler adding or removing colliders and bodies cannot disturb the
    // loops above.
    ContactDispatcher::Deliver(collisions, triggers);
}

// ---- state for queries and delivery ----

bool PhysicsWorld::TakesPart(const Collider2D& c) const {
    // A body that is not simulated keeps its fixtures but is disabled in the engine, so the
    // fixture alone is not enough to go by.
    return c.registryIndex_ >= 0 && c.fixture_ && c.fixture_->GetBody()->IsEnabled() &&
           c.isActiveAndEnabled();
}

Shape2D PhysicsWorld::CurrentShape(const Collider2D& c) const {
    // The shape in world space. A static collider's centre comes from staticAt_, since neither
    // built_ nor the engine body follows all its moves; on a rigidbody, built_ is in the body's
    // frame and is placed by the body's pose.
    if (c.staticBody_) {
        Shape2D s = c.built_;
        s.center = c.staticAt_;
        return s;
    }
    if (!c.fixture_) return c.built_;
    const b2Transform& xf = c.fixture_->GetBody()->GetTransform();
    return c.built_.Placed(FromB2(xf.p), {xf.q.c, xf.q.s});
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    Sync(false);
    if (!world_) return {};
    // A negative radius counts as zero, which probes a single point.
    radius = std::max(radius, 0.f);
    Shape2D probe = Shape2D::Circle(center, radius);
    struct Found {
        float distance2;
        uint64_t order;
        Collider2D* collider;
    };
    static std::vector<Found> found;  // reused: queries come in bursts
    found.clear();
    // Layer n is bit n, so a mask of 9 takes layers 0 and 3. With all bits set the object need not
    // be read at all.
    bool allLayers = layerMask == ~0u;
    auto visit = [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // The object's layer as it is now (it may have changed since the last sync).
        if (!allLayers && !(layerMask & (1u << c->gameObject().layer()))) return;
        Shape2D s = CurrentShape(*c);
        if (!probe.Overlaps(s)) return;
        // Measured to the shape's centre, not its nearest edge. The creation index breaks ties, so
        // equal distances come out in a fixed order.
        found.push_back({(s.center - center).SqrLength(), c->CreationIndex(), c});
    };
    const b2BroadPhase& bp = world_->GetContactManager().m_broadPhase;
    BroadphaseVisitor<decltype(visit)> v(bp, visit);
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    bp.Query(&v, box);
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.distance2 != y.distance2 ? x.distance2 < y.distance2 : x.order < y.order;
    });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.collider);
    return out;
}

std::vector<RaycastHit2D> PhysicsWorld::Cast(Vec2 p, Vec2 d, float maxT, uint32_t layerMask) {
    Sync(false);
    if (!world_) return {};
    // d need not have length 1. t counts in lengths of d, so with d (3, 4) a hit at t 2 lies at
    // distance 10, and with maxT 4 its fraction is 0.5.
    float speed = d.Length();
    struct Found {
        RaycastHit2D hit;
        uint64_t order;
    };
    std::vector<Found> found;
    auto visit = [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (layerMask != ~0u && !(layerMask & (1u << c->gameObject().layer()))) return;
        float t;
        Vec2 n;
        if (!CurrentShape(*c).Raycast(p, d, maxT, t, n)) return;
        RaycastHit2D h;
        h.collider = c;
        h.point = p + d * t;
        h.normal = n;
        h.distance = t * speed;
        // An unlimited cast has no end to measure against, so its fraction is 0.
        h.fraction = std::isfinite(maxT) ? t / maxT : 0.f;
        found.push_back({h, c->CreationIndex()});
    };
    const b2BroadPhase& bp = world_->GetContactManager().m_broadPhase;
    BroadphaseVisitor<decltype(visit)> v(bp, visit);
    // The tree needs a finite segment of some length; a point probes a tiny box instead.
    constexpr float kFar = 1e6f;
    // The cap shortens only the segment given to the tree; the exact test above still works with
    // maxT.
    Vec2 end = p + d * std::min(maxT, kFar);
    // The squared length is compared, so the limit is a segment of about a millionth of a unit.
    if ((end - p).SqrLength() > 1e-12f) {
        b2RayCastInput in;
        in.p1 = ToB2(p);
        in.p2 = ToB2(end);
        in.maxFraction = 1;
        bp.RayCast(&v, in);
    } else {
        b2AABB box;
        box.lowerBound.Set(p.x, p.y);
        box.upperBound.Set(p.x, p.y);
        bp.Query(&v, box);
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance : x.order < y.order;
    });
    std::vector<RaycastHit2D> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.hit);
    return out;
}

// ---- scenes ----

void PhysicsWorld::SceneUnloading() {
    // The unloaded objects' components take their bodies away as they are destroyed; survivors
    // keep theirs. Pairs seen so far are forgotten so that survivors enter the new scene's
    // triggers afresh.
    triggerPairs_.clear();
    // Makes the next sync visit all remaining colliders, whatever went with the old scene.
    structureDirty_ = true;
}

void PhysicsWorld::Reset() {
    // Pointers are cleared before the world is freed, which destroys all bodies and fixtures at
    // once. With the index at -1, components that outlive the reset can still call RemoveCollider
    // or UnregisterBody, which then find nothing to do.
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->staticBody_ = nullptr;
        c->registryIndex_ = -1;
        c->queued_ = false;
        c->body_.Reset();
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->registryIndex_ = -1;
    }
    colliders_.clear();
    follow_.clear();
    throughs_.clear();
    throughsEpoch_ = 0;
    bodies_.clear();
    bodyByObject_.clear();
    queue_.clear();
    triggerPairs_.clear();
    world_.reset();
    announced_ = false;
    structureDirty_ = massDirty_ = refilterAll_ = false;
    syncedEpoch_ = 0;
    syncedLayerEpoch_ = 0;
    // Set directly, as there is no world left to tell; EnsureWorld passes it to the next one.
    gravity_ = kDefaultGravity;
    bounceThreshold_ = kDefaultBounceThreshold;
    matrix_.Clear();
    // The next sync or matrix access reads the project's matrix again.
    settingsLoaded_ = false;
}

}  // namespace engine
