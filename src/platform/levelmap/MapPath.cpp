/*
 * Samples a smooth curve through control points so that callers can move along it by distance
 * travelled. Build fills two parallel arrays, the points and the running length at each, and the
 * lookups read both.
 */
#include "platform/levelmap/MapPath.h"

#include <algorithm>

namespace engine {

namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}
}  // namespace

void MapPath::Build(const std::vector<Vec2>& controls, int samplesPerSegment) {
    samples_.clear();
    lengths_.clear();
    perSegment_ = std::max(1, samplesPerSegment);
    const int n = static_cast<int>(controls.size());
    if (n == 0) return;
    // Clamping repeats the end controls, which stand in for the neighbours that the first and last
    // segments lack.
    auto at = [&](int i) { return controls[std::clamp(i, 0, n - 1)]; };
    samples_.push_back(controls[0]);
    for (int i = 0; i + 1 < n; ++i) {
        // Starting at 1 avoids storing each joint twice, which keeps control i at sample i *
        // perSegment_, as DistanceOfControl expects.
        for (int k = 1; k <= perSegment_; ++k) {
            float t = static_cast<float>(k) / perSegment_;
            samples_.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    lengths_.resize(samples_.size());
    lengths_[0] = 0;
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + Vec2::Distance(samples_[i - 1], samples_[i]);
}

float MapPath::DistanceOfControl(int i) const {
    if (lengths_.empty()) return 0;
    size_t k = static_cast<size_t>(std::max(0, i)) * perSegment_;
    return lengths_[std::min(k, lengths_.size() - 1)];
}

Vec2 MapPath::PointAt(float s) const {
    if (samples_.empty()) return {};
    if (s <= 0) return samples_.front();
    if (s >= Length()) return samples_.back();
    // For lengths 0, 2, 5 and s = 3, hi is 2, lo is 1 and t is 1/3.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    size_t hi = static_cast<size_t>(it - lengths_.begin());
    size_t lo = hi - 1;
    float span = lengths_[hi] - lengths_[lo];
    float t = span > 1e-6f ? (s - lengths_[lo]) / span : 0.f;
    return Vec2::Lerp(samples_[lo], samples_[hi], t);
}

}  // namespace engine
