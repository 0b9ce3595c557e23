#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Component;

// Moves every particle system of the running scene on by the frame's game time (frame step 6).
class ParticleUpdater : public EngineSystem {
public:
    static ParticleUpdater& Get();
    void Animate(float dt) override;

private:
    std::vector<Component*> ordered_;  // the listed systems in the scene's order
    uint64_t listVersion_ = ~0ull;
    uint64_t hierarchyEpoch_ = 0;
};

}  // namespace engine
