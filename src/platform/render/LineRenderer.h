#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Renderer.h"

namespace engine {

// A polyline of `points`, in world units (useWorldSpace) or in its object's local space. The
// width (world units) and colour run from start to end along the line's length; corners are
// mitred. `loop` joins the last point back to the first.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    template <class B>
    static void Reflect(B& b) {
        Renderer::Reflect(b);
        b.Field("points", &LineRenderer::points)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("loop", &LineRenderer::loop)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor);
    }

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    void Draw(RenderContext& context) override;
};

}  // namespace engine
