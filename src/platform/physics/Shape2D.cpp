/*
 * Exact tests between circles and turned boxes: containment, overlap, bounds and ray hits. Box
 * tests other than box against box first express points in the box's own frame, where its sides
 * lie along x and y. This relies on `axis` having unit length, which Box does not enforce.
 * Comparisons include the boundary, so shapes that just touch overlap.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1), so Perp of a box's axis is its y axis.
Vec2 Perp(Vec2 a) {
    return {-a.y, a.x};
}
// Into the box's frame (x along axis).
Vec2 ToLocal(const Shape2D& box, Vec2 p) {
    Vec2 d = p - box.center;
    return {Vec2::Dot(d, box.axis), Vec2::Dot(d, Perp(box.axis))};
}
// Half the box's width measured along unit direction n.
float ProjectedHalf(const Shape2D& box, Vec2 n) {
    return box.half.x * std::abs(Vec2::Dot(box.axis, n)) +
           box.half.y * std::abs(Vec2::Dot(Perp(box.axis), n));
}
bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vec2 l = ToLocal(box, circle.center);
    // The box's point nearest the circle's centre; a centre inside the box is its own nearest
    // point, at distance 0. With half (2, 1) and a centre at (3, 0) this is (2, 0), so radius 1
    // just touches.
    Vec2 q{std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y)};
    return (l - q).SqrLength() <= circle.radius * circle.radius;
}
bool BoxBox(const Shape2D& a, const Shape2D& b) {
    Vec2 d = b.center - a.center;
    // Two boxes are apart exactly when their shadows on one of these four side directions are
    // apart, so a single gap settles it.
    const Vec2 axes[4] = {a.axis, Perp(a.axis), b.axis, Perp(b.axis)};
    for (Vec2 n : axes) {
        if (std::abs(Vec2::Dot(d, n)) > ProjectedHalf(a, n) + ProjectedHalf(b, n)) return false;
    }
    return true;
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 half, Vec2 axis) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = half;
    s.axis = axis;
    return s;
}

Vec2 Shape2D::AxisOf(const Quat& rotation) {
    Vec3 x = rotation * Vec3{1, 0, 0};
    float len = std::sqrt(x.x * x.x + x.y * x.y);
    // Written as a negation so that a NaN length also takes the fallback.
    if (!(len > 1e-6f)) return {1, 0};
    if (std::abs(len - 1.f) < 1e-7f) return {x.x, x.y};  // the common case keeps exact values
    return {x.x / len, x.y / len};
}

bool Shape2D::Valid() const {
    auto good = [](float v) { return std::isfinite(v) && v > 0; };
    bool placed = std::isfinite(center.x) && std::isfinite(center.y);
    return placed && (kind == Kind::Circle ? good(radius) : good(half.x) && good(half.y));
}

Shape2D Shape2D::Placed(Vec2 offset, Vec2 rotation) const {
    Shape2D s = *this;
    // The centre turns about the frame's origin before the offset is added: centre (1, 0),
    // rotation (0, 1) and offset (5, 0) give (5, 1).
    s.center = offset + Rotate(rotation, center);
    if (kind == Kind::Box) s.axis = Rotate(rotation, axis);
    return s;
}

Bounds2D Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center, {radius, radius}};
    float c = std::abs(axis.x), s = std::abs(axis.y);
    // Half size (2, 1) with axis (0.6, 0.8) gives a half extent of (2, 2.2).
    return {center, {half.x * c + half.y * s, half.x * s + half.y * c}};
}

bool Shape2D::Contains(Vec2 p) const {
    if (kind == Kind::Circle) return (p - center).SqrLength() <= radius * radius;
    Vec2 l = ToLocal(*this, p);
    return std::abs(l.x) <= half.x && std::abs(l.y) <= half.y;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        float r = radius + o.radius;
        return (o.center - center).SqrLength() <= r * r;
    }
    if (kind == Kind::Circle) return CircleBox(*this, o);
    if (o.kind == Kind::Circle) return CircleBox(o, *this);
    return BoxBox(*this, o);
}

bool Shape2D::Raycast(Vec2 p, Vec2 d, float maxT, float& tHit, Vec2& normal) const {
    if (Contains(p)) {
        tHit = 0;
        normal = (-d).Normalized();
        return true;
    }
    float dd = d.SqrLength();
    if (dd <= 0) return false;
    // Solves |s + d * t| = radius for the smaller root. From (-3, 0) along (1, 0) to a unit circle
    // at the origin, b = -3, c = 8 and disc = 1, so t = 2. Since the start is outside, a negative
    // root means the circle lies behind.
    if (kind == Kind::Circle) {
        Vec2 s = p - center;
        float b = Vec2::Dot(s, d);
        float c = s.SqrLength() - radius * radius;
        float disc = b * b - dd * c;
        if (disc < 0) return false;
        float t = (-b - std::sqrt(disc)) / dd;
        if (t < 0 || t > maxT) return false;
        tHit = t;
        normal = (p + d * t - center).Normalized();
        return true;
    }
    // Slabs in the box's frame; the start is outside, so some slab sets the entry.
    Vec2 lp = ToLocal(*this, p);
    Vec2 ld{Vec2::Dot(d, axis), Vec2::Dot(d, Perp(axis))};
    float tMin = 0, tMax = maxT;
    Vec2 localNormal;
    const float lps[2] = {lp.x, lp.y}, lds[2] = {ld.x, ld.y}, hs[2] = {half.x, half.y};
    for (int i = 0; i < 2; ++i) {
        // A path parallel to this pair of sides either misses or stays between them throughout;
        // skipping avoids a division by nearly zero.
        if (std::abs(lds[i]) < 1e-12f) {
            if (std::abs(lps[i]) > hs[i]) return false;
            continue;
        }
        // With half 2, a start at -5 and direction 1, the path enters at 3 and leaves at 7.
        // Direction -1 from 5 yields them reversed, so the swap also flips the normal to the
        // positive side.
        float t1 = (-hs[i] - lps[i]) / lds[i], t2 = (hs[i] - lps[i]) / lds[i];
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The latest entry over both axes is the hit; on a tie at a corner the x side's normal
        // stays.
        if (t1 > tMin) {
            tMin = t1;
            localNormal = i == 0 ? Vec2{sign, 0} : Vec2{0, sign};
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    tHit = tMin;
    normal = axis * localNormal.x + Perp(axis) * localNormal.y;
    return true;
}

}  // namespace engine
