#pragma once
#include "platform/core/Transform.h"
#include "platform/render/Affine2.h"

namespace engine {

// What a world renderer needs to draw itself: the camera's map from world units to screen
// pixels (origin bottom-left) and the target's size.
class RenderContext {
public:
    RenderContext(Vec2 cameraPosition, float pixelsPerUnit, int width, int height);

    const Affine2& worldToScreen() const { return worldToScreen_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The object's local space (its world position, z rotation and scale) to screen pixels.
    Affine2 ObjectToScreen(const Transform& t) const;

private:
    Affine2 worldToScreen_;
    float pixelsPerUnit_;
    int width_;
    int height_;
};

}  // namespace engine
