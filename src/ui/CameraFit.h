#pragma once
#include "platform/core/GameObject.h"

// Keeps the play area in view when the window changes size or shape: the board, its walls and
// the launcher were laid out at start for the width the camera showed then, so a narrower shape
// opens the camera's height until that width fits again (a wider one shows more at the sides).
// With aboveBottomBand the view's bottom edge sits on the safe area's: the world rises out of a
// home bar's band with the buttons lifted out of it, and the band shows more of the ground.
class CameraFit : public engine::Component {
public:
    // Half the world width that must stay visible; when 0, the board's at start (the camera's
    // whole width up to a 3:4 shape).
    float halfWidth = 0;
    bool aboveBottomBand = false;

    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("halfWidth", &CameraFit::halfWidth).Field("aboveBottomBand", &CameraFit::aboveBottomBand);
    }

private:
    void Fit();
    float baseSize_ = 5;
    int width_ = 0, height_ = 0;
    float band_ = 0;
};
