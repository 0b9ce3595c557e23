/*
 * Switches the interface scaler between an even match and the scene's own, at start and after each
 * change of screen size.
 */
#include "ui/CanvasScaleHelper.h"

#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"

HEXPOP_COMPONENT(CanvasScaleHelper);

void CanvasScaleHelper::Start() {
    // Read before Fit overwrites it; a window that shrinks out of the tablet range gets this value
    // back.
    if (auto* s = GetComponent<engine::CanvasScaler>()) sceneMatch_ = s->matchWidthOrHeight;
    Fit();
}

void CanvasScaleHelper::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Fit();
}

void CanvasScaleHelper::Fit() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    auto* s = GetComponent<engine::CanvasScaler>();
    if (!s) return;
    // A width of exactly 1500 doesn't count.
    bool tablet = width_ > 1500 || (width_ == 768 && height_ == 1024);
    s->matchWidthOrHeight = tablet ? 0.5f : sceneMatch_;
}
