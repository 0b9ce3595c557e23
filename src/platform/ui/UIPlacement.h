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

    bool Contains(Vec2 screenPoint) const {
        if (!toScreen.Invertible()) return false;
        Vec2 p = toScreen.Inverse().Apply(screenPoint);
        return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
    }
};

}  // namespace engine
