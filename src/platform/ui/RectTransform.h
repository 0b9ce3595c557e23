#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/device/Rect.h"
#include "platform/ui/UIPlacement.h"

namespace engine {

// Places an interface element inside its parent's rectangle, in canvas units:
// anchorMin/anchorMax pick a part of the parent (0..1 from its bottom-left corner), sizeDelta
// is what the element adds to that part's size, pivot (0..1 of the element) is the point that
// sits at anchoredPosition from the anchors' reference point. The object's local scale and z
// rotation then act around the pivot; its local position is not used.
// An object under a canvas without a RectTransform fills its parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    template <class B>
    static void Reflect(B& b) {
        b.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    }

    // Where the element is now, if it is under a canvas.
    std::optional<UIPlacement> Placement() const;
    // Its screen rectangle (pixels, origin bottom-left); rotated elements give their bounds.
    Rect GetScreenRect() const;
    // Its size in canvas units.
    Vec2 size() const;
    bool ContainsScreenPoint(Vec2 point) const;
};

}  // namespace engine
