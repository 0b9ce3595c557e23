#include "shooter/InputWrapper.h"

#include "ball/LaunchControls.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "shooter/Button.h"

namespace {

// A press that lands on a world button ("Change") in this frame. The button itself raises
// OverSwitch only in its own update, which may come after the shooter's.
bool PressOnWorldButton() {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::PointerPosition m = engine::Input::mousePosition();
    engine::Vec2 at = cam->ScreenToWorldPoint({m.x, m.y, 0}).xy();
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, 0)) {
        if (auto* b = c->GetComponent<Button>(); b && b->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

bool InputWrapper::isCursorOverUI() {
    // The engine has one pointer: the default pointer, pointer -1 and touch 0 are all it.
    return engine::EventSystem::IsPointerOverUIThisFrame() || Button::OverSwitch || PressOnWorldButton();
}

// A release over the interface or the swap button shoots nothing.
static const bool kShotInput = [] {
    LaunchControls::pressOverInterface = [] { return InputWrapper::isCursorOverUI(); };
    LaunchControls::overSwapButton = [] { return Button::OverSwitch; };
    return true;
}();
