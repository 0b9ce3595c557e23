#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace engine {

// An orthographic camera looking down +z from its object's position: orthographicSize is half
// the screen's height in world units, and the screen's width follows from its aspect. Screen
// points are pixels with the origin at the bottom left (see Screen); z is the distance in front
// of the camera. Rotation of the camera's object is not taken into account.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromRGBA8(49, 77, 121);
    // Where the view's centre lies from the camera's position, in world units: an off-centre
    // view shows the world moved on screen while the camera's children keep their places.
    Vec2 lensShift{0, 0};

    template <class B>
    static void Reflect(B& b) {
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor);
    }

    // The active camera on the object tagged "MainCamera", else the first active camera.
    static Camera* main();

    // Screen pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
    float aspect() const;
    // The world point at the screen's centre.
    Vec2 ViewCentre() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

protected:
    void ActiveChanged(bool on) override;
};

}  // namespace engine
