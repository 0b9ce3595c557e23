#pragma once
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Renderer;

// Draws each frame (frame step 9) when there is a target (see Graphics): the main camera's
// background, every world renderer sorted by sorting layer, order and creation, then the
// overlays (the interface) in the order they were added.
class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Get();

    void Render() override;

    // The running scene's world renderers (enabled, on active objects) in drawing order.
    static std::vector<Renderer*> DrawOrder();
    static void AddOverlay(std::function<void()> draw);
};

}  // namespace engine
