#pragma once
#include "platform/core/Component.h"

namespace engine {

// The root of an interface: covers the whole screen and is drawn after the world, canvases in
// order of sortingOrder (then creation). Its children are placed by their RectTransforms in
// canvas units, which its CanvasScaler (if any) turns into pixels.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sortingOrder", &Canvas::sortingOrder);
    }

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
};

}  // namespace engine
