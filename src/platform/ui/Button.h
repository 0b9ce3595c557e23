#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A clickable interface element. The EventSystem raises onPointerDown when the pointer goes
// down on it, onPointerUp when that press ends, and onClick when it ends over the same button.
// A button that is not interactable takes the pointer but does nothing. Its target graphic
// (by default the Graphic on its own object) is tinted normal, pressed or disabled.
// clickMessage, if set, is also sent to messageTarget (or to the button's own object) on click,
// with clickObject as its argument when one is set, else clickArgument when that is not empty.
class Button : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<GameObject> messageTarget;
    std::string clickMessage;
    std::string clickArgument;
    Ref<GameObject> clickObject;

    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    template <class B>
    static void Reflect(B& b) {
        b.Field("interactable", &Button::interactable)
            .Field("targetGraphic", &Button::targetGraphic)
            .Field("normalColor", &Button::normalColor)
            .Field("pressedColor", &Button::pressedColor)
            .Field("disabledColor", &Button::disabledColor)
            .Field("messageTarget", &Button::messageTarget)
            .Field("clickMessage", &Button::clickMessage)
            .Field("clickArgument", &Button::clickArgument)
            .Field("clickObject", &Button::clickObject);
    }

    // Held down by the pointer right now.
    bool isPressed() const;
    // What onClick does, for code that clicks on the player's behalf.
    void Click();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void UpdateTint();
};

}  // namespace engine
