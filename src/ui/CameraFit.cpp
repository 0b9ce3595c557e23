#include "ui/CameraFit.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "ui/ScreenShape.h"

HEXPOP_COMPONENT(CameraFit);

void CameraFit::Start() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    baseSize_ = cam->orthographicSize;
    // The board's width, not a landscape window's whole one.
    if (halfWidth <= 0 && engine::Screen::height() > 0)
        halfWidth = baseSize_ * ScreenShape::BoardWidth() / static_cast<float>(engine::Screen::height());
    Fit();
}

void CameraFit::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_ ||
        (aboveBottomBand && engine::Screen::safeArea().y != band_))
        Fit();
}

void CameraFit::Fit() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    auto* cam = GetComponent<engine::Camera>();
    if (!cam || width_ <= 0 || height_ <= 0) return;
    float tall = static_cast<float>(height_) / static_cast<float>(width_);
    cam->orthographicSize = std::max(baseSize_, halfWidth * tall);
    // The safe area's origin is its bottom left: its y is the bottom band, in pixels.
    band_ = aboveBottomBand ? engine::Screen::safeArea().y : 0;
    cam->lensShift = {0, -band_ * cam->orthographicSize * 2 / static_cast<float>(height_)};
}
