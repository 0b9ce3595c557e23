/*
 * Computes the screen's rounded height over width, and the pixel width the board is laid out
 * across.
 */
#include "ui/ScreenShape.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"

namespace ScreenShape {

float Aspect() {
    return Aspect(engine::Screen::width(), engine::Screen::height());
}

float Aspect(int width, int height) {
    if (width <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    double a = static_cast<double>(height) / static_cast<double>(width);
    return static_cast<float>(std::nearbyint(a * 100.0) / 100.0);
}

float BoardWidth() {
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    // A 1920 x 1080 window has bounds of about 463 and 810, so its board is 810 wide.
    return std::clamp(w, h * kNarrowestBoard, h * kWidestBoard);
}

}  // namespace ScreenShape
