#pragma once
#include "platform/core/GameObject.h"

// The map's zoom: the camera's half height is ratioAspect times the screen's aspect, so the
// map shows the same width on every shape (taller screens see more of the path). Only in the
// scene "map"; refits when the screen changes.
class CameraSize : public engine::Component {
public:
    float ratioAspect = 3.98f;

    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("ratioAspect", &CameraSize::ratioAspect);
    }

private:
    void Fit(bool log);
    int width_ = 0, height_ = 0;
};
