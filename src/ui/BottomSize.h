#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// The artwork under the launcher, sized for the common screen shapes so that it spans the
// width and keeps its top edge under the launcher; other shapes keep the scene's placement.
// Refits when the screen changes. A window resized narrower opens the camera's height to keep
// the board's width (CameraFit): the shape that counts then is the one the view's width has at
// the scene's own 10-unit height, which is the screen's own at the start.
class BottomSize : public engine::Component {
public:
    struct Fit {
        float aspect;
        engine::Vec3 position;
        float scale;
    };
    // The placement for a screen shape, or none for a shape that keeps the scene's.
    static const Fit* For(float aspect);
    // The shape the placement is chosen by, rounded as the screen's aspect is.
    static float ViewAspect();

    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B&) {}

private:
    void Apply();
    engine::Vec3 scenePosition_{}, sceneScale_{1, 1, 1};
    int width_ = 0, height_ = 0;
    float cameraSize_ = 0;
};
