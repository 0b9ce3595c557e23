/*
 * Passes world settings and queries on to the single PhysicsWorld and keeps no state of its own.
 * The single-result queries run the full query and take its first entry, so they depend on
 * nearest-first order and cost as much. Linecasts and raycasts share Cast, differing in how they
 * scale the direction.
 */
#include "platform/physics/Physics2D.h"

#include <nlohmann/json.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics2D::SetGravity(Vec2 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}
float Physics2D::bounceThreshold() {
    return PhysicsWorld::Get().bounceThreshold();
}
void Physics2D::SetBounceThreshold(float speed) {
    PhysicsWorld::Get().SetBounceThreshold(speed);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Get().Matrix().Ignores(layerA, layerB);
}
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return PhysicsWorld::Get().Matrix().MaskFor(layer);
}
void Physics2D::LoadCollisionMatrix(const nlohmann::json& matrix) {
    PhysicsWorld::Get().LoadMatrix(matrix, "collision matrix");
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    return PhysicsWorld::Get().OverlapCircleAll(center, radius, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, uint32_t layerMask) {
    // The direction is the whole segment and the limit is 1, so the cast ends exactly at end: from
    // (1, 0) to (5, 0) it runs along (4, 0).
    return PhysicsWorld::Get().Cast(start, end - start, 1.f, layerMask);
}
RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    auto all = LinecastAll(start, end, layerMask);
    // A miss is reported as a default-built hit, not as an error.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    // The negated test also catches NaN, so both NaN and -2 become 0, while infinity passes
    // through.
    if (!(distance >= 0)) distance = 0;
    // A unit direction makes the limit a world distance: (3, 4) becomes (0.6, 0.8), and distance
    // 10 ends (6, 8) from the origin.
    return PhysicsWorld::Get().Cast(origin, direction.Normalized(), distance, layerMask);
}
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
