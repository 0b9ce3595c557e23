#pragma once
#include "platform/core/EngineSystem.h"

namespace engine {

// Runs physics in the frame loop: one world step per fixed step (8 velocity and 3 position
// iterations) with its contact callbacks after it. Registers itself with the frame loop at
// start-up and again, harmlessly, when the physics world is first used.
class PhysicsSystem final : public EngineSystem {
public:
    static PhysicsSystem& Instance();
    static void EnsureRegistered();

    void FixedStep(float dt) override;
    // Survivors of a scene load keep their bodies; the rest go with their components.
    void OnSceneUnload() override;
    // Drops every body and restores the default settings (gravity, layer matrix from the project).
    void Reset() override;
};

}  // namespace engine
