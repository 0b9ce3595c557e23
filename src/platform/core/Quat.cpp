/*
 * Reads a quaternion back as Euler degrees, undoing the y * x * z product of Quat::Euler, and
 * blends two rotations at a constant angular speed.
 */
#include "platform/core/Quat.h"

#include <algorithm>

namespace engine {

Vec3 Quat::EulerAngles() const {
    auto wrap = [](float d) {
        d = std::fmod(d, 360.f);
        return d < 0 ? d + 360.f : d;
    };
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sinx = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    float ex = std::asin(sinx);
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    return {wrap(ex / kDeg2Rad), wrap(ey / kDeg2Rad), wrap(ez / kDeg2Rad)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal inputs would divide by a sine close to zero; this also keeps a d rounded above 1
    // away from acos.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

}  // namespace engine
