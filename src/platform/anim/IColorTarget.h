#pragma once
#include "platform/core/Color.h"

namespace engine {

// What clip animation needs from a renderer to animate its colour channels (color.r/g/b/a).
// Renderers (sprites, UI images, text) implement it on their component; the clip finds it on
// the animated object with GetComponent<IColorTarget>().
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
