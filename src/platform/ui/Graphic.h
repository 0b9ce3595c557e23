#pragma once
#include "platform/anim/IColorTarget.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UIPlacement.h"

namespace engine {

// Something an interface element shows (an Image or a Text). With raycastTarget it also
// catches the pointer over its rectangle, so nothing below it is hit.
class Graphic : public Component, public IColorTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color when drawn; a Button sets it to show its state.
    Color tint = Color::White();

    template <class B>
    static void Reflect(B& b) {
        b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    // Colour animation reads and writes `color` (never the button's tint).
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    virtual void DrawUI(const UIPlacement& placement) = 0;
};

}  // namespace engine
