/*
 * Stores keyframes and evaluates the cubic between the two keys around a time. The binary searches
 * in Evaluate and AddKey need keys_ in ascending time order: the constructor sorts, AddKey inserts
 * in place, and the accessors give read-only access. Tangents are stored with the keys, so
 * changing a key's neighbours does not update them until SetTangents is called.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
float Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt != 0 ? (b.value - a.value) / dt : 0.f;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys sharing a time keep their given order and form a jump: inside the curve, Evaluate at
    // exactly that time returns the later key's value.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at both ends reduce the cubic to a line: from (0, 1) to (2, 5) the slope is 2,
    // and time 0.5 gives 2.
    float s = Slope({t0, v0}, {t1, v1});
    return AnimationCurve{{t0, v0, s, s}, {t1, v1, s, s}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0}, {t1, v1}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value}, {t1, value}};
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    const Keyframe& first = keys_.front();
    if (!(t > first.time)) return first.value;  // also NaN
    // Returning here also ensures the search below finds a key, so right can be dereferenced.
    if (t >= keys_.back().time) return keys_.back().value;
    // The first key after t; its predecessor is at or before t, so the interval is not empty.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    float m0 = k0.outTangent, m1 = k1.inTangent;
    // A non-finite tangent makes a step: the left value holds until the next key's time.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. Flat keys (0,
    // 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the result 1.5625.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

float AnimationCurve::SmoothSlope(size_t i) const {
    if (keys_.size() < 2) return 0;
    // At either end the missing neighbour is replaced by the key itself. Keys (0, 0), (1, 4), (3,
    // 6) get slopes 4, 2 and 1.
    const Keyframe& prev = keys_[i == 0 ? 0 : i - 1];
    const Keyframe& next = keys_[i + 1 == keys_.size() ? i : i + 1];
    return Slope(prev, next);
}

int AnimationCurve::AddKey(float time, float value) {
    int i = AddKey(Keyframe{time, value});
    if (i < 0) return i;
    auto& k = keys_[static_cast<size_t>(i)];
    // The slope can be set only after insertion, when the key's neighbours are known.
    k.inTangent = k.outTangent = SmoothSlope(static_cast<size_t>(i));
    return i;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);  // may reallocate: take begin() after it
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetTangents(TangentMode mode) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        Keyframe& k = keys_[i];
        switch (mode) {
            case TangentMode::Flat:
                k.inTangent = k.outTangent = 0;
                break;
            case TangentMode::Linear:
                // The two sides may differ, which makes a corner at the key. The outer tangents of
                // the end keys are 0 and have no influence, since Evaluate holds the end values
                // there.
                k.inTangent = i > 0 ? Slope(keys_[i - 1], k) : 0.f;
                k.outTangent = i + 1 < keys_.size() ? Slope(k, keys_[i + 1]) : 0.f;
                break;
            case TangentMode::Smooth:
                k.inTangent = k.outTangent = SmoothSlope(i);
                break;
        }
    }
}

float AnimationCurve::StartTime() const {
    return keys_.empty() ? 0.f : keys_.front().time;
}
float AnimationCurve::EndTime() const {
    return keys_.empty() ? 0.f : keys_.back().time;
}

}  // namespace engine
