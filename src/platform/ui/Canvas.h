#pragma once
#include "platform/core/ActiveList.h"
#include "platform/core/Component.h"

namespace engine {

// The root of an interface: covers the whole screen and is drawn after the world, canvases in
// order of sortingOrder (then creation). Its children are placed by their RectTransforms in
// canvas units, which its CanvasScaler (if any) turns into pixels.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // The widest shape (width / height) the canvas covers: on a wider screen it is a centred
    // column of that shape, so that controls stay beside the play area. 0: the whole screen.
    float maxAspect = 0;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sortingOrder", &Canvas::sortingOrder).Field("maxAspect", &Canvas::maxAspect);
    }

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The part of the screen the canvas covers, in pixels: x, y, width, height.
    struct Area {
        float x, y, width, height;
    };
    Area ScreenArea() const;

protected:
    void ActiveChanged(bool on) override { KeepInList(ActiveListOf<Canvas>(), on); }
};

}  // namespace engine
