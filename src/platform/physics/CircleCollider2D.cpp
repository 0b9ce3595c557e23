/*
 * Builds a circle from radius, offset and scale in whatever frame the caller passes.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

Shape2D CircleCollider2D::MakeShape(Vec2 origin, Vec2 axis, Vec2 scale) const {
    Vec2 c = origin + Shape2D::Rotate(axis, {offset().x * scale.x, offset().y * scale.y});
    // The result stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
    return Shape2D::Circle(c, radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace engine
