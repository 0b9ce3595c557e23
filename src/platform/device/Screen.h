#pragma once
// The size and density of the screen the game draws to, and the part of it not covered by
// notches or rounded corners. Coordinates are pixels with the origin at the bottom left,
// like Input::mousePosition. The window sets these; tests set them directly.
#include "platform/device/Rect.h"

namespace engine {

// The unsafe bands along the screen's edges, in pixels: a notch at the top, a home bar at the
// bottom, rounded corners at the sides.
struct SafeInsets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    bool operator==(const SafeInsets&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();

    // Sizes below 1 pixel become 1 and a non-positive density keeps the previous one.
    // The safe area becomes the screen less the insets (the whole screen without them).
    static void Set(int width, int height, float dpi);
    static void SetSafeArea(Rect area);
    // A desktop window has no notch: the insets stand in for a phone's, kept across resizes.
    // Bands wider than the screen leave a safe area of at least 1 pixel.
    static void SetSafeInsets(SafeInsets insets);
    static SafeInsets safeInsets();
    // Back to the defaults: 1080 x 1920 at 420 dpi, no insets, safe area the whole screen.
    static void Reset();
};

}  // namespace engine
