/*
 * Lists active cameras, picks the main one and converts between world units and screen pixels. The
 * conversions use the view centre and a single scale for x and y, and ignore the camera's
 * rotation.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/ActiveList.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/render/SceneWalk.h"

namespace engine {

HEXPOP_COMPONENT(Camera);

void Camera::ActiveChanged(bool on) {
    KeepInList(ActiveListOf<Camera>(), on);
}

Camera* Camera::main() {
    // Game code asks for it per ball and per frame. With one camera on, the search below can
    // only find that one (any other tagged object's camera would be on and listed too).
    const auto& on = ActiveListOf<Camera>().items();
    if (on.size() == 1 && ActiveList::Usable(*on[0]) && on[0]->isActiveAndEnabled())
        return static_cast<Camera*>(on[0]);
    // Tagged cameras come first, then the first active one; null when none is active.
    for (GameObject* o : GameObject::FindGameObjectsWithTag("MainCamera")) {
        Camera* c = o->GetComponent<Camera>();
        if (c && c->isActiveAndEnabled()) return c;
    }
    Camera* first = nullptr;
    ForEachActive<Camera>([&](Camera& c) {
        if (!first) first = &c;
    });
    return first;
}

float Camera::PixelsPerUnit() const {
    // orthographicSize is half the view's height: size 5 on a 1080-pixel-high screen gives 108.
    // The floor prevents division by zero.
    return Screen::height() / (2.f * std::max(orthographicSize, 1e-4f));
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec2 Camera::ViewCentre() const {
    return transform().position().xy() + lensShift;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 c = ViewCentre();
    float z = transform().position().z;
    float ppu = PixelsPerUnit();
    // At 108 pixels per unit on a 1920 by 1080 screen, a point (1, 2) from the view centre lands
    // at (1068, 756). The z returned is depth relative to the camera.
    return {(world.x - c.x) * ppu + Screen::width() / 2.f, (world.y - c.y) * ppu + Screen::height() / 2.f,
            world.z - z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 c = ViewCentre();
    float z = transform().position().z;
    float ppu = PixelsPerUnit();
    // Undoes WorldToScreenPoint, so screen.z must be a depth from the camera; 0 gives the camera's
    // own z.
    return {(screen.x - Screen::width() / 2.f) / ppu + c.x, (screen.y - Screen::height() / 2.f) / ppu + c.y,
            z + screen.z};
}

}  // namespace engine
