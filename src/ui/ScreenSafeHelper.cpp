/*
 * Moves an interface element away from its scene position by the pixels the safe area lacks,
 * divided into canvas units. Start records that position once, and LateUpdate compares the
 * screen's size and safe area with the cached ones and calls Fit only when one differs.
 */
#include "ui/ScreenSafeHelper.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

HEXPOP_COMPONENT(ScreenSafeHelper);

void ScreenSafeHelper::Start() {
    rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* rt = rect.Get();
    if (!rt) return;
    originPosition = rt->anchoredPosition;
    engine::Log::Debug("Width : {0} - Height: {1}", engine::Screen::width(), engine::Screen::height());
    engine::Rect s = engine::Screen::safeArea();
    engine::Log::Debug("Safe Area Width : {0} - Height: {1}", s.width, s.height);
    Fit();
}

void ScreenSafeHelper::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_ ||
        !(engine::Screen::safeArea() == safe_))
        Fit();
}

void ScreenSafeHelper::Fit() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    safe_ = engine::Screen::safeArea();
    engine::RectTransform* rt = rect.Get();
    if (!rt) return;
    // The nearest Canvas, from this object upwards, supplies the ratio; with none found, ratio
    // keeps the value it had.
    if (ratioFromCanvas) {
        const engine::Canvas* canvas = nullptr;
        for (engine::Transform* t = &transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject().GetComponent<engine::Canvas>();
        if (canvas) ratio = canvas->scaleFactor();
    }
    float d = ratio - addDistanceAndroid;
    // A zero or negative divisor would break or reverse the shift, so pixels then count as units.
    if (d <= 0) d = 1;
    engine::Vec2 p = originPosition;
    if (tallScreen)
        p = {originPosition.x, originPosition.y + (safe_.height - static_cast<float>(height_)) / d};
    // Each flag starts again from originPosition, so shifts never add up and the last flag set
    // wins.
    if (wideScreen) p = {originPosition.x + (safe_.width - static_cast<float>(width_)) / d, originPosition.y};
    // The safe area's origin is its bottom left: its y is the bottom band.
    if (bottomScreen) p = {originPosition.x, originPosition.y + safe_.y / d};
    rt->anchoredPosition = p;
}
