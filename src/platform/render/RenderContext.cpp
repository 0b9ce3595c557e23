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
    Quat q = t.rotation();
    if (q.x == 0 && q.y == 0) return worldToScreen_ * Affine2::TRS(p.xy(), q.ZDegrees(), {s.x, s.y});
    // Turned out of the screen's plane: the camera looks along z, so the object shows
    // foreshortened, its axes as they fall on the screen.
    Vec3 ax = q * Vec3{s.x, 0, 0};
    Vec3 ay = q * Vec3{0, s.y, 0};
    return worldToScreen_ * Affine2{ax.x, ax.y, ay.x, ay.y, p.x, p.y};
}

}  // namespace engine
