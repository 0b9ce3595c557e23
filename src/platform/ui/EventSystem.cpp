/*
 * Turns the pointer's button state into presses and releases on interface buttons, once a frame
 * through Animate. Press remembers the button that was hit and Release decides whether the pair
 * makes a click, so pressed_ is the state that links them. The hit tests go through UILayout.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/SafeCall.h"
#include "platform/input/Input.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace engine {
namespace {
// Adds the system to the frame loop during static initialisation, before any frame runs.
const bool g_registered = [] {
    FrameLoop::AddSystem(&EventSystem::Get());
    return true;
}();

Vec2 Pointer() {
    auto p = Input::mousePosition();
    return {p.x, p.y};
}
}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem e;
    return e;
}

bool EventSystem::IsPointerOverUI() {
    return IsPointOverUI(Pointer());
}

bool EventSystem::IsPointerOverUIThisFrame() {
    EventSystem& e = Get();
    // Everything the cached answer depends on; a difference in any part forces a new hit test.
    OverUIKey key{Time::frameCount(), Pointer(), Component::EnableEpoch(), Transform::ChangeEpoch()};
    if (!(e.overUIValid_ && key == e.overUIKey_)) {
        e.overUI_ = IsPointOverUI(key.pointer);
        e.overUIKey_ = key;
        e.overUIValid_ = true;
    }
    return e.overUI_;
}

bool EventSystem::IsPointOverUI(Vec2 screenPoint) {
    return UILayout::Raycast(screenPoint) != nullptr;
}

Button* EventSystem::pressedButton() {
    return Get().pressed_.Get();
}

// Climbs from the object hit, so a press on a label inside a button finds that button. The search
// ends at the nearest canvas, whose own buttons still count.
Button* EventSystem::ButtonFor(GameObject* hit) {
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (Button* b : o->GetComponents<Button>()) {
            if (b->isActiveAndEnabled()) return b;
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void EventSystem::Press(Vec2 at) {
    Button* b = ButtonFor(UILayout::Raycast(at));
    if (!b || !b->interactable) return;
    pressed_ = b;
    SafeCall(*b, "onPointerDown", [b] { b->onPointerDown.Raise(); });
    // Read again through the Ref, since the handler may have destroyed the button.
    if (Button* still = pressed_.Get()) still->UpdateTint();
}

void EventSystem::Release(Vec2 at) {
    Ref<Button> b = pressed_;
    // Cleared before the handlers run, so isPressed() is already false in onPointerUp and onClick.
    pressed_ = nullptr;
    if (!b) return;
    SafeCall(*b, "onPointerUp", [&b] { b->onPointerUp.Raise(); });
    // A click is a press and a release on the same button, which is still there and usable.
    if (b && b->interactable && b->isActiveAndEnabled() && ButtonFor(UILayout::Raycast(at)) == b.Get())
        b->Click();
    if (b) b->UpdateTint();
}

void EventSystem::Animate(float) {
    (void)g_registered;
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0),
         held = Input::GetMouseButton(0);
    Vec2 at = Pointer();
    // The button ends the frame held, so the release belongs to the earlier press and goes first.
    // Without held, the order below applies: a press and release within one frame still click.
    if (down && up && held) {  // released, then pressed again, within the frame
        Release(at);
        Press(at);
        return;
    }
    if (down) Press(at);
    if (up) Release(at);
}

void EventSystem::OnSceneUnload() {
    pressed_ = nullptr;
    overUIValid_ = false;
}

void EventSystem::Reset() {
    pressed_ = nullptr;
    overUIValid_ = false;
}

}  // namespace engine
