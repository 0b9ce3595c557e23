/*
 * Answers questions about the element's place by working out its placement anew through UILayout
 * on each call. Without a canvas above it, the answers are a default Rect or Vec2, or false.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILayout.h"

namespace engine {

HEXPOP_COMPONENT(RectTransform);

std::optional<UIPlacement> RectTransform::Placement() const {
    return UILayout::PlacementOf(gameObject());
}

Rect RectTransform::GetScreenRect() const {
    auto p = Placement();
    return p ? p->ScreenBounds() : Rect{};
}

Vec2 RectTransform::size() const {
    auto p = Placement();
    // The rectangle is in pixels: 200 wide at a scale factor of 2 gives 100 units. The object's
    // local scale is not part of it.
    if (!p || p->scaleFactor <= 0) return {};
    return {p->rect.width / p->scaleFactor, p->rect.height / p->scaleFactor};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    auto p = Placement();
    return p && p->Contains(point);
}

}  // namespace engine
