#include "platform/device/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
};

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
    s.safeArea = Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
}

void Screen::Reset() {
    S() = State{};
}

}  // namespace engine
