#pragma once
#include "platform/device/Rect.h"
#include "platform/render/Affine2.h"

namespace engine {

// Where an interface element is: its rectangle in its own space (pixels, origin at its pivot)
// and the map from that space to the screen (pixels, origin bottom-left). scaleFactor is its
// canvas's: canvas units to pixels.
struct UIPlacement {
    Affine2 toScreen;
    Rect rect;
    float scaleFactor = 1;

    // The screen rectangle covering it (its own rectangle unless it is turned).
    Rect ScreenBounds() const {
        Vec2 c[4] = {toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.x + rect.width, rect.y}),
                     toScreen.Apply({rect.x, rect.y + rect.height}),
                     toScreen.Apply({rect.x + rect.width, rect.y + rect.height})};
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        for (const Vec2& p : c) {
            x0 = p.x < x0 ? p.x : x0;
            x1 = p.x > x1 ? p.x : x1;
            y0 = p.y < y0 ? p.y : y0;
            y1 = p.y > y1 ? p.y : y1;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    bool Contains(Vec2 screenPoint) const {
        if (!toScreen.Invertible()) return false;
        Vec2 p = toScreen.Inverse().Apply(screenPoint);
        return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
    }
};

}  // namespace engine
