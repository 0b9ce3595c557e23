#include "platform/render/ParticleUpdater.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneWalk.h"
#include "platform/time/FrameLoop.h"

namespace engine {
namespace {
const bool g_registered = [] {
    FrameLoop::AddSystem(&ParticleUpdater::Get());
    return true;
}();
}  // namespace

ParticleUpdater& ParticleUpdater::Get() {
    static ParticleUpdater u;
    return u;
}

void ParticleUpdater::Animate(float dt) {
    (void)g_registered;
    ForEachActive<ParticleSystem>([dt](ParticleSystem& ps) { ps.Simulate(dt); });
}

}  // namespace engine
