#pragma once
#include <cmath>

#include "platform/core/Vec2.h"

namespace engine {

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Places sprites and interface
// rectangles on the screen through their parents' rotations and scales.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotation(float degreesCcw) {
        float r = degreesCcw * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, as a transform applies them to a point.
    static Affine2 TRS(Vec2 t, float degreesCcw, Vec2 s) {
        return Translation(t) * Rotation(degreesCcw) * Scale(s);
    }

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse, or identity when the map collapses space (a zero scale).
    Affine2 Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool Invertible() const { return std::fabs(Determinant()) >= 1e-12f; }

    // How the map stretches its x and y axes, and the x axis's angle (degrees counter-clockwise).
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float AngleDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

}  // namespace engine
