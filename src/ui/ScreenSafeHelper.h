#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/device/Rect.h"

namespace engine {
class RectTransform;
}

// Steps an interface element out of the screen's unsafe bands (a notch, a home bar): down by
// the height the safe area lacks (tallScreen) or aside by the width it lacks (wideScreen),
// from the place the scene gave it. An element at the bottom that takes presses rises by the
// bottom band alone (bottomScreen), out of a home bar's reach. Refits when the screen changes.
class ScreenSafeHelper : public engine::Component {
public:
    bool tallScreen = false;
    bool wideScreen = false;
    bool bottomScreen = false;
    // Pixels per canvas unit; with ratioFromCanvas, the canvas's own scale, so that the shift
    // is the same share of the screen at any resolution.
    float ratio = 1;
    bool ratioFromCanvas = false;
    float addDistanceAndroid = 0;
    engine::Vec2 originPosition{0, 0};
    engine::Ref<engine::RectTransform> rect;

    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("tallScreen", &ScreenSafeHelper::tallScreen)
            .Field("wideScreen", &ScreenSafeHelper::wideScreen)
            .Field("bottomScreen", &ScreenSafeHelper::bottomScreen)
            .Field("ratio", &ScreenSafeHelper::ratio)
            .Field("ratioFromCanvas", &ScreenSafeHelper::ratioFromCanvas)
            .Field("addDistanceAndroid", &ScreenSafeHelper::addDistanceAndroid);
    }

private:
    void Fit();
    int width_ = 0, height_ = 0;
    engine::Rect safe_{};
};
