/*
 * Places the artwork from a table keyed by the view's height divided by its width. Start records
 * the scene's placement, which Apply puts back for shapes outside the table. LateUpdate compares
 * the screen and camera size with those of the last Apply, so the transform is written only after
 * a change.
 */
#include "ui/BottomSize.h"

#include <array>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "ui/ScreenShape.h"

HEXPOP_COMPONENT(BottomSize);

namespace {

// The taller the shape, the smaller the scale, from 0.64 at 1.25 to 0.40 at 2.0. The order of the
// rows doesn't matter: the closest two shapes are 0.07 apart, far more than the tolerance in For.
const std::array<BottomSize::Fit, 7> kFits{{
    {1.6f, {-0.11f, -6.38f, 0}, 0.4959029f},
    {1.78f, {-0.11f, -6.38f, 0}, 0.4405502f},
    {1.5f, {-0.11f, -6.38f, 0}, 0.5260611f},
    {1.33f, {-0.11f, -6.38f, 0}, 0.5913452f},
    {1.67f, {-0.11f, -6.38f, 0}, 0.4776473f},
    {1.25f, {-0.11f, -6.69f, 0}, 0.6426266f},
    {2.0f, {-0.11f, -6.38f, 0}, 0.3959621f},
}};

}  // namespace

const BottomSize::Fit* BottomSize::For(float aspect) {
    for (const Fit& f : kFits) {
        // Both sides are rounded to two decimals: equal up to float noise.
        if (aspect > f.aspect - 0.001f && aspect < f.aspect + 0.001f) return &f;
    }
    return nullptr;
}

float BottomSize::ViewAspect() {
    float aspect = ScreenShape::Aspect();
    engine::Camera* cam = engine::Camera::main();
    // At half height 5 the correction below would be a factor of 1, so the screen's own aspect
    // serves.
    if (!cam || cam->orthographicSize <= 0 || cam->orthographicSize == 5) return aspect;
    // A 500 x 1000 screen has shape 2.0; with the camera opened to 6.25 it counts as 2 x 5 / 6.25
    // = 1.6. The cast keeps the division from being done in integers.
    double a =
        static_cast<double>(engine::Screen::height()) / engine::Screen::width() * 5 / cam->orthographicSize;
    return static_cast<float>(std::nearbyint(a * 100.0) / 100.0);
}

void BottomSize::Start() {
    // Must be read before the first Apply, which may overwrite both.
    scenePosition_ = transform().localPosition();
    sceneScale_ = transform().localScale();
    Apply();
}

void BottomSize::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_ ||
        (cam && cam->orthographicSize != cameraSize_))
        Apply();
}

void BottomSize::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    engine::Camera* cam = engine::Camera::main();
    cameraSize_ = cam ? cam->orthographicSize : 0;
    if (const Fit* f = For(ViewAspect())) {
        transform().SetLocalPosition(f->position);
        transform().SetLocalScale({f->scale, f->scale, f->scale});
    } else {
        transform().SetLocalPosition(scenePosition_);
        transform().SetLocalScale(sceneScale_);
    }
}
