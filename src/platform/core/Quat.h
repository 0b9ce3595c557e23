/*
 * Stores a rotation as four floats and composes, applies and blends it, taking and giving angles
 * in degrees. Lerp and Slerp normalize their result. The products and Inverse do not rescale, so
 * they count on unit input.
 */
#pragma once
// Rotations are unit quaternions because the game blends them as four-component values.
#include <cmath>

#include "platform/core/Vec3.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr float kDeg2Rad = 3.14159265358979f / 180.f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Euler angles in degrees, applied z, then x, then y (the usual order for 2D games).
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }

    // The right factor acts first: (a * b) * v equals a * (b * v).
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // q * v * inverse(q) written as two cross products, which holds only at unit length.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr bool operator==(const Quat&) const = default;

    // The conjugate is the inverse only for a unit quaternion.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A length near zero leaves no direction to scale, so the result is the identity.
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Rotation about the axis pointing away from the camera, in degrees (-180, 180].
    float ZDegrees() const {
        // Measures where the rotated x axis points in the xy plane, so a 270 degree turn about z
        // reads as -90.
        return std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (y * y + z * z)) / kDeg2Rad;
    }
    Vec3 EulerAngles() const;

    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quat Lerp(Quat a, Quat b, float t) {
        // q and -q are the same rotation; the flip makes the blend take the shorter way.
        if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    static Quat Slerp(Quat a, Quat b, float t);
};

}  // namespace engine
