#pragma once
#include <vector>

namespace engine {

class EngineSystem;

// Runs one frame. This is the only place that decides when anything runs:
//
//  1. Start of every component created since the last frame and not started yet
//     (a component that is inactive or disabled starts once it is active and enabled).
//  2. Input state of this frame (pointer and keys).
//  3. Fixed steps of Time::fixedDeltaTime (0.02 s) of game time, as many as the frame covers,
//     at most kMaxFixedSteps: FixedUpdate of enabled components, the physics step, contact
//     callbacks, then the sequences waiting for a fixed step.
//  4. Update of enabled components, in creation order.
//  5. Sequences waiting one frame, timed waits that have come due, and conditions.
//  6. Tweens and clip animations advance.
//  7. LateUpdate.
//  8. Deferred destruction as one batch, then a pending scene load.
//  9. Render (nothing in headless runs).
// 10. Sequences waiting for the end of the frame.
class FrameLoop {
public:
    static constexpr int kMaxFixedSteps = 8;

    // dt is the frame's real duration in seconds; game time advances by dt × time scale.
    static void RunFrame(float dt);
    // Runs round(seconds / dt) frames of `dt`.
    static void RunFor(float seconds, float dt = 1.f / 60.f);

    static void AddSystem(EngineSystem* system);
    static const std::vector<EngineSystem*>& Systems();

    // Calls OnApplicationPause on every active component (the app goes to the background or quits).
    static void ApplicationPause(bool paused);

    // Drops the whole scene, every sequence and all pending work, and sets game time to 0.
    // For tests and tools that run several scenes in one process.
    static void Reset();
};

}  // namespace engine
