#include "platform/render/ParticleUpdater.h"

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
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
    // Emission draws from the shared random source: the systems go in the scene's order, as
    // ever, which is worked out again only when a system or the hierarchy changed.
    const ActiveList& list = ActiveListOf<ParticleSystem>();
    if (list.version() != listVersion_ || Transform::HierarchyEpoch() != hierarchyEpoch_) {
        ordered_ = list.items();
        ActiveList::SortInSceneOrder(ordered_);
        listVersion_ = list.version();
        hierarchyEpoch_ = Transform::HierarchyEpoch();
    }
    // Destruction waits for the end of the frame: every listed system outlives this loop.
    std::vector<Component*> systems = ordered_;
    for (Component* c : systems) {
        if (ActiveList::Usable(*c)) static_cast<ParticleSystem*>(c)->Simulate(dt);
    }
}

}  // namespace engine
