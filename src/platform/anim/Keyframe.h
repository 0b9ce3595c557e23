#pragma once

namespace engine {

// One point of an AnimationCurve. The slopes are in value units per second: inTangent shapes
// the segment arriving at this key, outTangent the one leaving it. An infinite slope makes the
// segment a step that holds the left key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    // Flat slopes: the curve eases into and out of this key.
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
