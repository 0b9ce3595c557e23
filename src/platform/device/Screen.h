#pragma once
// The size and density of the screen the game draws to, and the part of it not covered by
// notches or rounded corners. Coordinates are pixels with the origin at the bottom left,
// like Input::mousePosition. The window sets these; tests set them directly.
#include "platform/device/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();

    // Sizes below 1 pixel become 1 and a non-positive density keeps the previous one.
    // Resets the safe area to the whole screen.
    static void Set(int width, int height, float dpi);
    static void SetSafeArea(Rect area);
    // Back to the defaults: 1080 x 1920 at 420 dpi, safe area the whole screen.
    static void Reset();
};

}  // namespace engine
