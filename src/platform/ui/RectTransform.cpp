#include "platform/ui/RectTransform.h"

#include <algorithm>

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
    if (!p) return {};
    const Rect& r = p->rect;
    Vec2 corners[4] = {p->toScreen.Apply({r.x, r.y}), p->toScreen.Apply({r.x + r.width, r.y}),
                       p->toScreen.Apply({r.x, r.y + r.height}),
                       p->toScreen.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::size() const {
    auto p = Placement();
    if (!p || p->scaleFactor <= 0) return {};
    return {p->rect.width / p->scaleFactor, p->rect.height / p->scaleFactor};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    auto p = Placement();
    return p && p->Contains(point);
}

}  // namespace engine
