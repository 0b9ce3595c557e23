#pragma once
#include <vector>

namespace engine {

// A service the frame loop drives at fixed points (physics, animation, rendering, audio).
// Systems register once (FrameLoop::AddSystem) and live for the whole process. The list lives
// here, below the frame loop, so that scene loading can tell the systems without reaching up.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Step 3, once per fixed step after every FixedUpdate: physics and its contact callbacks.
    virtual void FixedStep(float /*dt*/) {}
    // Step 6: tweens and clip animations.
    virtual void Animate(float /*dt*/) {}
    // Step 9: draw the frame (nothing in headless runs without a renderer).
    virtual void Render() {}
    // Before a scene is unloaded and when tests reset the engine.
    virtual void OnSceneUnload() {}
    virtual void Reset() {}

    // Adds a system once; systems run in the order they were added.
    static void Register(EngineSystem* system);
    static const std::vector<EngineSystem*>& All();
};

}  // namespace engine
