#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/anim/Keyframe.h"

namespace engine {

// A value over time made of keys joined by cubic Hermite segments. Game code drives timed
// animations with curve.Evaluate(Time::time() - start).
//
// Between two keys the curve uses the left key's outTangent and the right key's inTangent.
// Before the first key it holds the first value, after the last key the last value. An empty
// curve is 0 everywhere, a single key its value.
class AnimationCurve {
public:
    // How slopes are derived for keys given by time and value only (data files use this).
    enum class TangentMode {
        Flat,    // 0 at every key: eases in and out of each key
        Linear,  // straight lines between keys
        Smooth,  // each key's slope from its neighbours, as AddKey does
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped move from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;

    // Adds a key whose slope follows its neighbours: (next - prev) / (tNext - tPrev), one-sided
    // at either end, 0 when it is the only key. The neighbours keep their slopes. Returns the
    // new key's index, or -1 (nothing added) if a key already sits at that time.
    int AddKey(float time, float value);
    // Adds a key with its own slopes. Returns its index, or -1 if a key already sits at that time.
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    // Recomputes every key's slopes (used when keys come as bare times and values).
    void SetTangents(TangentMode mode);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
    // Time of the first and of the last key (0 for an empty curve).
    float StartTime() const;
    float EndTime() const;

    bool operator==(const AnimationCurve&) const = default;

private:
    float SmoothSlope(size_t i) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
