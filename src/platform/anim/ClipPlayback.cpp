/*
 * Keeps the running time of a clip and derives from it the time to sample and the rounds done,
 * using the same tolerance at the end of a round.
 */
#include "platform/anim/ClipPlayback.h"

#include <cmath>

#include "platform/time/Time.h"

namespace engine {

void ClipPlayback::Start(bool loop, double at) {
    active_ = true;
    loop_ = loop;
    time_ = at;
    startFrame_ = Time::frameCount();
}

bool ClipPlayback::Advance(float dt) {
    if (!active_ || startFrame_ == Time::frameCount()) return false;
    time_ += dt;
    return true;
}

float ClipPlayback::SampleTime(float length) const {
    if (length <= 0) return 0;
    if (!loop_) return time_ >= length - kEpsilon ? length : static_cast<float>(time_);
    // With length 1 and time 0.999995, fmod gives 0.000005; less kEpsilon that is negative, so the
    // new round samples 0.
    double t = std::fmod(time_ + kEpsilon, static_cast<double>(length)) - kEpsilon;
    return static_cast<float>(t < 0 ? 0 : t);
}

int ClipPlayback::cycles(float length) const {
    if (length <= 0) return time_ > 0 ? 1 : 0;
    if (!loop_) return finished(length) ? 1 : 0;
    return static_cast<int>(std::floor((time_ + kEpsilon) / length));
}

}  // namespace engine
