#include "platform/device/TimeSpan.h"

#include <cmath>

namespace engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamp so that absurd inputs (infinity, NaN) never reach an undefined conversion.
    constexpr double limit = 1e15;  // about 31 million years
    if (std::isnan(seconds)) return TimeSpan();
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    return TimeSpan(std::llround(seconds));
}

}  // namespace engine
