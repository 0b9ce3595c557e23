#pragma once
#include "platform/core/GameObject.h"

// Tablets: on a screen wider than 1500 pixels, or one of 768 x 1024, the interface scaler of
// this object matches width and height half and half, so that the interface neither shrinks
// to the width nor outgrows the height. Other screens keep the scene's match. Refits when the
// screen changes.
class CanvasScaleHelper : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B&) {}

private:
    void Fit();
    float sceneMatch_ = 0;
    int width_ = 0, height_ = 0;
};
