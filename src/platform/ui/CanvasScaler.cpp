/*
 * Computes pixels per canvas unit from the screen size, falling back to 1 for unusable settings.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    float logW = std::log2(std::max(1, screenWidth) / referenceResolution.x);
    float logH = std::log2(std::max(1, screenHeight) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending logs balances opposite ratios: twice the reference width and half its height at 0.5
    // give 1, not 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
