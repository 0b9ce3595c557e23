/*
 * Raises an object above the screen's bottom band and, if that brings it too close to a neighbour,
 * moves it aside. LateUpdate refits when the screen, the band or the camera's size or shift has
 * changed.
 */
#include "ui/SafeAreaLift.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

HEXPOP_COMPONENT(SafeAreaLift);

void SafeAreaLift::Start() {
    scenePosition_ = transform().position();
    Fit();
}

void SafeAreaLift::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_ ||
        engine::Screen::safeArea().y != band_ ||
        (cam && (cam->orthographicSize != cameraSize_ || cam->lensShift.y != lensShift_)))
        Fit();
}

void SafeAreaLift::Fit() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    band_ = engine::Screen::safeArea().y;
    engine::Camera* cam = engine::Camera::main();
    cameraSize_ = cam ? cam->orthographicSize : 0;
    lensShift_ = cam ? cam->lensShift.y : 0;
    // Starts from the scene's position each time, so repeated fits don't add up and the object
    // returns there once the band is gone.
    engine::Vec3 p = scenePosition_;
    if (cam && band_ > 0 && height_ > 0) {
        float unitsPerPixel = 2 * cam->orthographicSize / static_cast<float>(height_);
        // On a screen 1000 pixels high with half height 5, a band of 100 pixels is 1 unit; with
        // the view centred at 0 its top is at -4.
        float bandTop = cam->ViewCentre().y - cam->orthographicSize + band_ * unitsPerPixel;
        p.y = std::max(p.y, bandTop + radius);
        if (engine::GameObject* n = keepClearOf.Get()) {
            engine::Vec3 c = n->transform().position();
            float dx = p.x - c.x, dy = p.y - c.y;
            // Keeps the height and moves only in x, to the distance where the gap equals
            // clearance: clearance 1 and dy 0.6 give 0.8. The test on dy keeps the root's argument
            // positive.
            if (dx * dx + dy * dy < clearance * clearance && std::fabs(dy) < clearance)
                p.x = c.x + (side < 0 ? -1.f : 1.f) * std::sqrt(clearance * clearance - dy * dy);
        }
    }
    transform().SetPosition(p);
}
