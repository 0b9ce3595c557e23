#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UIPlacement.h"

namespace engine {

// Something an interface element shows (an Image or a Text). With raycastTarget it also
// catches the pointer over its rectangle, so nothing below it is hit.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color when drawn; a Button sets it to show its state.
    Color tint = Color::White();

    template <class B>
    static void Reflect(B& b) {
        b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    virtual void DrawUI(const UIPlacement& placement) = 0;
};

}  // namespace engine
