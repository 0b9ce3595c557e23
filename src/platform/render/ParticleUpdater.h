#pragma once
#include "platform/core/EngineSystem.h"

namespace engine {

// Moves every particle system of the running scene on by the frame's game time (frame step 6).
class ParticleUpdater : public EngineSystem {
public:
    static ParticleUpdater& Get();
    void Animate(float dt) override;
};

}  // namespace engine
