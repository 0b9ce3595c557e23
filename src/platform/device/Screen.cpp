/*
 * Holds the screen size, density and edge insets in one shared State and derives the safe area
 * from them. Set and SetSafeInsets both recompute that area through Inside, so either may come
 * first.
 */
#include "platform/device/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
    SafeInsets insets{};
};

Rect Inside(const State& s) {
    const SafeInsets& i = s.insets;
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Clamping the near edges first leaves room for the far ones. On a 1080 wide screen a left
    // inset of 2000 gives x 1079 and right 1080, a width of 1.
    float x = std::clamp(i.left, 0.f, w - 1), y = std::clamp(i.bottom, 0.f, h - 1);
    float right = std::clamp(w - i.right, x + 1, w), top = std::clamp(h - i.top, y + 1, h);
    return Rect{x, y, right - x, top - y};
}

State& S() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
Rect Screen::safeArea() {
    return S().safeArea;
}

void Screen::Set(int width, int height, float dpi) {
    State& s = S();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    if (dpi > 0) s.dpi = dpi;
    s.safeArea = Inside(s);
}

void Screen::SetSafeArea(Rect area) {
    // Holds until the next Set or SetSafeInsets, which overwrite it.
    S().safeArea = area;
}

void Screen::SetSafeInsets(SafeInsets insets) {
    State& s = S();
    s.insets = insets;
    s.safeArea = Inside(s);
}

SafeInsets Screen::safeInsets() {
    return S().insets;
}

void Screen::Reset() {
    S() = State{};
}

}  // namespace engine
