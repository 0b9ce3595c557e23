/*
 * Sets the map camera's half height from the screen's aspect, once at start and again when the
 * screen size changes. Only the first fit writes to the log.
 */
#include "ui/CameraSize.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "ui/ScreenShape.h"

HEXPOP_COMPONENT(CameraSize);

void CameraSize::Start() {
    Fit(true);
}

void CameraSize::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Fit(false);
}

void CameraSize::Fit(bool log) {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    // The size is stored before this test, so in other scenes LateUpdate doesn't call Fit again
    // every frame.
    if (engine::SceneManager::GetActiveSceneName() != "map") return;
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    float aspect = ScreenShape::Aspect();
    if (log) engine::Log::Debug("aspect {}", aspect);
    // An aspect of 1.78 gives a half height of about 7.08.
    cam->orthographicSize = ratioAspect * aspect;
}
