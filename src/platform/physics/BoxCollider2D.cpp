/*
 * Builds a box from size, offset and scale in whatever frame the caller passes.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

Shape2D BoxCollider2D::MakeShape(Vec2 origin, Vec2 axis, Vec2 scale) const {
    Vec2 c = origin + Shape2D::Rotate(axis, {offset().x * scale.x, offset().y * scale.y});
    // Half sizes must stay positive when the object is mirrored: size 2 at scale -3 gives 3.
    return Shape2D::Box(c, {size_.x * 0.5f * std::abs(scale.x), size_.y * 0.5f * std::abs(scale.y)}, axis);
}

}  // namespace engine
