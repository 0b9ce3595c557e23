#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Shape2D.h"

class b2Body;
class b2BroadPhase;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// The physics engine's world and everything that keeps it in step with the scene. Game code uses
// Physics2D, Rigidbody2D and the colliders; this is their shared back end.
//
// Bodies and fixtures are created, changed and destroyed only outside the engine's step (no game
// code runs inside it). Colliders are (re)built lazily by Sync, before each step and before each
// query: it teleports bodies whose objects game code moved, moves static colliders after their
// objects and re-attaches colliders when bodies come and go. Transform::ChangeEpoch lets it skip
// the sync when no transform changed, and the world watches its colliders' transforms, so that a
// sync looks again only at the colliders whose transforms (or those above) changed.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // False once the process is shutting down and the world is gone.
    static bool Alive();

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 g);
    float bounceThreshold() const { return bounceThreshold_; }
    void SetBounceThreshold(float speed) { bounceThreshold_ = speed < 0 ? 0 : speed; }
    const LayerCollisionMatrix& Matrix();
    void IgnoreLayerCollision(int a, int b, bool ignore);
    void LoadMatrix(const nlohmann::json& matrix, const char* source);

    // Component hooks.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ColliderChanged(Collider2D* c);
    void RegisterBody(Rigidbody2D* rb);
    void UnregisterBody(Rigidbody2D* rb);
    void EnableBody(Rigidbody2D* rb);
    void DisableBody(Rigidbody2D* rb);
    // Mass, type or rotation lock changed: the engine's mass data is set from Rigidbody2D::mass.
    void ApplyMass(Rigidbody2D& rb);

    // One fixed step: sync, step, write poses back, find trigger entries, deliver contacts.
    void Step(float dt);
    // Brings the world up to date with the transforms if anything changed.
    void Sync() { Sync(false); }

    // Whether the collider is in the world now (enabled, active, built, its body simulated).
    bool TakesPart(const Collider2D& c) const;
    // The collider's shape in world units as the physics world has it.
    Shape2D CurrentShape(const Collider2D& c) const;

    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask);
    // Every hit along p + d * t for t in [0, maxT] (maxT may be infinite), nearest first.
    std::vector<RaycastHit2D> Cast(Vec2 p, Vec2 d, float maxT, uint32_t layerMask);

    void SceneUnloading();
    void Reset();

private:
    PhysicsWorld();
    ~PhysicsWorld();

    struct TriggerPair {
        uint64_t orderA, orderB;
        Ref<Collider2D> a, b;
    };
    // How a static collider follows its root (its frame) when nothing on the way turns: its
    // body's centre is the frame's position plus `first`, `second` and `offset`, added as the
    // transforms and the collider would add them. Kept beside colliders_, index for index.
    struct Follow {
        b2Body* body = nullptr;  // the collider's own static body; null when it follows nothing
        const Transform* frame = nullptr;
        Vec2 first, second, offset;
        Vec3 frameScale;
        float angle = 0;
        uint64_t hierarchy = 0;  // Transform::HierarchyEpoch when worked out
        // An unturned trigger's broadphase proxy (or -1), and its box about the centre: the
        // shape's lowest and highest corners and the engine's skin around them.
        int32_t proxy = -1;
        Vec2 low{}, high{};
        float skin = 0;
    };
    struct Move {
        Rigidbody2D* rb;
        Vec2 velocity;
        float angularVelocity;
    };

    void EnsureSettings();
    void EnsureWorld();
    void DropWorldIfEmpty();
    void Sync(bool beforeStep);
    // The colliders below the watched transforms that changed since the last sync; false,
    // marking none, when most colliders are below them (the board moved) and a pass over all
    // of them costs less than finding them.
    bool MovedColliders(std::vector<Collider2D*>& out, bool& follow);
    // With most colliders below the changes: marks only the colliders whose way to their frame
    // changed (on a changed transform, or below one that some follower looks through); false
    // when the followers are not up to date with the hierarchy.
    bool MovedFollowers(const std::vector<Transform*>& open, std::vector<Collider2D*>& out);
    void NoteFollow(Collider2D& c);
    // The board moved: a pass over every collider in order, where those that only follow a
    // frame move their bodies without looking at their objects.
    void FollowPass(const std::vector<Collider2D*>& changed);
    void Queue(Collider2D& c);
    void UpdateCollider(Collider2D& c);
    void DropFixture(Collider2D& c);
    void BuildFixture(Collider2D& c, b2Body* body, const Shape2D& local);
    Rigidbody2D* FindBodyFor(Collider2D& c);
    // Rises when the bodies or the hierarchy change, so that FindBodyFor may remember that a
    // static collider has no body above it.
    uint64_t BodyEpoch() const;
    Shape2D BodyFrameShape(const Collider2D& c, const Rigidbody2D& rb) const;
    // Moves a static collider's body to `center`, turned by `angle`.
    void MoveStatic(Collider2D& c, Vec2 center, float angle);
    b2BroadPhase& Broadphase();
    void TeleportIfMoved(Rigidbody2D& rb);
    std::vector<Move> StartMoves(float dt);
    void WriteBack();
    std::vector<ContactEvent> FindTriggerEntries();

    std::unique_ptr<b2World> world_;
    Vec2 gravity_;
    float bounceThreshold_;
    LayerCollisionMatrix matrix_;
    ContactRecorder recorder_;
    bool settingsLoaded_ = false;

    std::vector<Collider2D*> colliders_;  // enabled colliders
    std::vector<Follow> follow_;          // beside colliders_
    // The transforms between followers and their frames, as of throughsEpoch_ (the hierarchy).
    std::unordered_set<const Transform*> throughs_;
    uint64_t throughsEpoch_ = 0;
    std::vector<Rigidbody2D*> bodies_;  // awake bodies, with or without an engine body
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
    std::vector<Collider2D*> queue_;  // colliders to rebuild at the next sync
    bool structureDirty_ = false;     // bodies came or went: re-attach every collider
    bool massDirty_ = false;
    bool refilterAll_ = false;
    bool announced_ = false;      // a static body moved through the engine since the last step
    uint64_t bodiesChanged_ = 1;  // counts bodies registered and unregistered
    uint64_t syncedEpoch_ = 0;
    uint64_t syncedLayerEpoch_ = 0;          // GameObject::LayerEpoch as of the last look at layers
    std::vector<TriggerPair> triggerPairs_;  // overlapping after the last step, sorted by order
};

}  // namespace engine
