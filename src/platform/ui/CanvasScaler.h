#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/ui/NamedEnum.h"

namespace engine {

// How big a canvas unit is. ScaleWithScreenSize scales the reference resolution to the screen,
// matching its width (matchWidthOrHeight 0), its height (1) or a blend between them on a log
// scale; ConstantPixelSize uses scaleFactor as is.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    template <class B>
    static void Reflect(B& b);

    float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine

HEXPOP_NAMED_ENUM(engine::CanvasScaler::ScaleMode, 2,
                  {engine::CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                  {engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"});

template <class B>
void engine::CanvasScaler::Reflect(B& b) {
    b.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}
