/*
 * Turns a click into an event and an optional message, and keeps the target graphic's tint in step
 * with the button's state each LateUpdate. The press itself is held by EventSystem, which calls
 * Click.
 */
#include "platform/ui/Button.h"

#include "platform/core/SafeCall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UILayout.h"

namespace engine {

HEXPOP_COMPONENT(Button);

bool Button::isPressed() const {
    return EventSystem::pressedButton() == this;
}

// Does not look at interactable; EventSystem checks that before calling, and other callers must do
// so themselves.
void Button::Click() {
    // An onClick handler may destroy this button, so the members are read again only if it still
    // exists.
    Ref<Button> self(this);
    SafeCall(*this, "onClick", [this] { onClick.Raise(); });
    if (!self || clickMessage.empty()) return;
    GameObject* target = messageTarget ? messageTarget.Get() : &gameObject();
    // Copied, because the receiver may change or destroy this button while the message is being
    // handled.
    std::string message = clickMessage;
    MessageArg arg;
    if (GameObject* o = clickObject.Get())
        arg = o;
    else if (!clickArgument.empty())
        arg = clickArgument;
    SafeCall(*this, "clickMessage", [target, &message, &arg] { target->SendMessage(message, arg); });
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::UpdateTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!interactable) {
        g->tint = disabledColor;
        return;
    }
    // Dragging off a held button shows the normal colour, and dragging back shows pressed again.
    bool pressedOver = false;
    if (isPressed()) {
        auto p = Input::mousePosition();
        auto placement = UILayout::PlacementOf(gameObject());
        pressedOver = placement && placement->Contains({p.x, p.y});
    }
    g->tint = pressedOver ? pressedColor : normalColor;
}

void Button::LateUpdate() {
    UpdateTint();
}

void Button::OnDisable() {
    if (Graphic* g = targetGraphic.Get()) g->tint = Color::White();
}

}  // namespace engine
