#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {

HEXPOP_COMPONENT(Canvas);

float Canvas::scaleFactor() const {
    const CanvasScaler* s = GetComponent<CanvasScaler>();
    return s && s->enabled() ? s->ScaleFactorFor(Screen::width(), Screen::height()) : 1.f;
}

}  // namespace engine
