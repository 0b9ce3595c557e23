#pragma once

namespace engine {

// A service the frame loop drives at fixed points (physics, animation, rendering, audio).
// Systems register once with FrameLoop::AddSystem and live for the whole process.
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
};

}  // namespace engine
