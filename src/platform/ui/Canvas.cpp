/*
 * Works out which part of the screen a canvas covers and how many pixels one of its units takes
 * there.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {

HEXPOP_COMPONENT(Canvas);

Canvas::Area Canvas::ScreenArea() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (maxAspect > 0 && h > 0 && w / h > maxAspect) {
        // At 1920x1080 with maxAspect 0.5 the column is 540 wide and starts at x = 690.
        float column = h * maxAspect;
        return {(w - column) / 2, 0, column, h};
    }
    return {0, 0, w, h};
}

float Canvas::scaleFactor() const {
    const CanvasScaler* s = GetComponent<CanvasScaler>();
    if (!s || !s->enabled()) return 1.f;
    Area a = ScreenArea();
    // Adding 0.5 rounds to the nearest pixel.
    return s->ScaleFactorFor(static_cast<int>(a.width + 0.5f), static_cast<int>(a.height + 0.5f));
}

}  // namespace engine
