#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// Lifts a scene object that takes presses (the launcher's swap button) out of the screen's
// bottom band, a home bar, as ScreenSafeHelper does for the interface; it steps aside as much as
// it must to stay clear of its neighbour above (the second launcher box). Without a band it
// keeps the scene's place. Refits when the screen or the camera changes.
class SafeAreaLift : public engine::Component {
public:
    // Its own reach from its centre, in world units.
    float radius = 0.3f;
    engine::Ref<engine::GameObject> keepClearOf;
    // The least distance between the two centres.
    float clearance = 0.5f;
    // Which way it steps aside: 1 to the right, -1 to the left.
    float side = 1;

    void Start() override;
    void LateUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("radius", &SafeAreaLift::radius)
            .Field("keepClearOf", &SafeAreaLift::keepClearOf)
            .Field("clearance", &SafeAreaLift::clearance)
            .Field("side", &SafeAreaLift::side);
    }

private:
    void Fit();
    engine::Vec3 scenePosition_{};
    int width_ = 0, height_ = 0;
    float band_ = 0, cameraSize_ = 0, lensShift_ = 0;
};
