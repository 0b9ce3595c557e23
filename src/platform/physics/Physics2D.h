#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vec2.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// World settings and queries. Queries see the transforms as they are now (the world is synced
// first if anything moved), include triggers, and skip disabled colliders, inactive objects and
// bodies that are not simulated. Layer masks test the collider's object's current layer.
// Shapes that only touch count as overlapping. Results are raw pointers for immediate use.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Default (0, -9.81).
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    // Contacts closing slower than this (m/s) do not bounce. Default 0.001.
    static float bounceThreshold();
    static void SetBounceThreshold(float speed);

    // The layer matrix: every pair touches unless ignored (see LayerCollisionMatrix for the
    // file format). Reset to the project's at every engine reset.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void LoadCollisionMatrix(const nlohmann::json& matrix);

    // Applies transform changes now (queries and steps do it themselves).
    static void SyncTransforms();

    // Every collider overlapping the circle, nearest first by the distance from `center` to
    // the collider's world centre; equal distances go by the colliders' creation order.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);

    // Every collider the segment or ray meets, nearest first (ties by creation order), each once
    // at its first point. A cast that starts inside a collider hits it at distance 0 at the
    // start, with the normal opposite the cast. A zero-length cast finds the colliders
    // containing its point. An unbounded ray reports fraction 0.
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kAllLayers);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = kAllLayers);
};

}  // namespace engine
