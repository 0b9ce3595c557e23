/*
 * Hands the frame loop's fixed steps, scene unloads and resets on to the one physics world.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {
// The comma expression runs the registration for its side effect while the program's statics are
// initialised.
[[maybe_unused]] const bool g_registered = (PhysicsSystem::EnsureRegistered(), true);
}  // namespace

PhysicsSystem& PhysicsSystem::Instance() {
    static PhysicsSystem s;
    return s;
}

void PhysicsSystem::EnsureRegistered() {
    FrameLoop::AddSystem(&Instance());
}

void PhysicsSystem::FixedStep(float dt) {
    PhysicsWorld::Get().Step(dt);
}

void PhysicsSystem::OnSceneUnload() {
    PhysicsWorld::Get().SceneUnloading();
}

void PhysicsSystem::Reset() {
    PhysicsWorld::Get().Reset();
}

}  // namespace engine
