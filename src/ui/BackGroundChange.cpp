#include "ui/BackGroundChange.h"

#include <algorithm>

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(BackGroundChange);

int BackGroundChange::IndexFor(int level) {
    int n = level > 20 ? (level - 1) % 20 + 1 : level;
    if (n >= 16) return 3;
    if (n >= 11) return 2;
    if (n >= 6) return 1;
    return 0;
}

void BackGroundChange::Awake() {
    if (!bg.Get()) bg = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = bg.Get();
    if (!r || backgrounds.size() < 4) return;
    r->sprite = backgrounds[static_cast<size_t>(IndexFor(Prefs::OpenLevel.Get()))];
}

void BackGroundChange::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_ ||
        (cam && cam->orthographicSize != cameraSize_))
        Cover();
}

void BackGroundChange::Cover() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    engine::Camera* cam = engine::Camera::main();
    engine::SpriteRenderer* r = bg.Get();
    if (!cam || !r) return;
    cameraSize_ = cam->orthographicSize;
    engine::Vec2 size = r->SpriteSize();
    if (size.x <= 0 || size.y <= 0) return;
    float viewH = 2 * cameraSize_;
    float viewW = viewH * static_cast<float>(width_) / static_cast<float>(height_);
    // Never smaller than drawn: the phone shapes it was made for show it as it is. Beside it a
    // mirrored copy on each side (its children) carries on the water of a wide view, so it
    // grows with the width only once the view is wider than the three.
    float s = std::max({1.f, viewW / (3 * size.x), viewH / size.y});
    r->transform().SetLocalScale({s, s, 1});
}
