#include "platform/render/RenderContext.h"

namespace engine {

RenderContext::RenderContext(Vec2 cameraPosition, float pixelsPerUnit, int width, int height)
    : pixelsPerUnit_(pixelsPerUnit), width_(width), height_(height) {
    worldToScreen_ = Affine2::Translation({width / 2.f, height / 2.f}) *
                     Affine2::Scale({pixelsPerUnit, pixelsPerUnit}) * Affine2::Translation(-cameraPosition);
}

Affine2 RenderContext::ObjectToScreen(const Transform& t) const {
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    return worldToScreen_ * Affine2::TRS(p.xy(), t.rotation().ZDegrees(), {s.x, s.y});
}

}  // namespace engine
