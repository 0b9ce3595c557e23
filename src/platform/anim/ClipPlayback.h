#pragma once
#include <cstdint>

namespace engine {

// The clock of one clip being played. It does not advance in the frame the play began, so a
// clip started at any point of frame N shows its first pose in frame N and is dt into its time
// in frame N + 1, like curve.Evaluate(Time::time() - start).
class ClipPlayback {
public:
    void Start(bool loop, double at = 0);
    void Stop() { active_ = false; }

    bool active() const { return active_; }
    bool loop() const { return loop_; }
    // Seconds since the start, not wrapped.
    double time() const { return time_; }
    // Time to sample: wrapped for a loop, clamped to the length for a single play.
    float SampleTime(float length) const;
    // Whole cycles done (a single play reports 1 once it has reached its end).
    int cycles(float length) const;
    bool finished(float length) const { return !loop_ && time_ >= length - kEpsilon; }

    // Advances by dt unless the play began in this frame. Returns true if it did.
    bool Advance(float dt);

    // Float frame steps add up just short of round times; this keeps a 1 s clip ending after
    // 60 frames of 1/60 s.
    static constexpr double kEpsilon = 1e-5;

private:
    bool active_ = false;
    bool loop_ = false;
    double time_ = 0;
    uint64_t startFrame_ = 0;
};

}  // namespace engine
