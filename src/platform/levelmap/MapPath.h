#pragma once
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

// A smooth curve through control points (Catmull-Rom), kept as a fine polyline with the
// distance along it at every sample, so the marker can walk at an even speed.
class MapPath {
public:
    void Build(const std::vector<Vec2>& controls, int samplesPerSegment = 16);

    const std::vector<Vec2>& samples() const { return samples_; }
    float Length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    // Distance along the path of control point i.
    float DistanceOfControl(int i) const;
    // The point at distance s along the path, clamped to its ends.
    Vec2 PointAt(float s) const;

private:
    std::vector<Vec2> samples_;
    std::vector<float> lengths_;
    int perSegment_ = 16;
};

}  // namespace engine
