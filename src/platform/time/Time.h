#pragma once
#include <cstdint>

namespace engine {

// Game time as the frame loop advances it. Everything that times play reads this, never the
// wall clock, so pausing (time scale 0) and headless replays behave.
class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // The frame's time step; inside FixedUpdate and fixed-step sequences, the fixed step.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static uint64_t frameCount() { return frameCount_; }
    static uint64_t fixedStepCount() { return fixedStepCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static bool inFixedStep() { return inFixedStep_; }

private:
    friend class FrameLoop;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline uint64_t fixedStepCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
