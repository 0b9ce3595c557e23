/*
 * Turns a polyline into a single untextured mesh in screen pixels. The points are mapped to the
 * screen and thinned of repeats, distances along the line are summed, and each point left gives
 * two vertices, one on either side, shared by the segments that meet there. Width and colour
 * depend on the total length, so the sums must be finished before the vertex loop.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderContext.h"

namespace engine {

HEXPOP_COMPONENT(LineRenderer);

void LineRenderer::Draw(RenderContext& context) {
    // Screen points, without repeats (a zero-length segment has no direction).
    Affine2 m = useWorldSpace ? context.worldToScreen() : context.ObjectToScreen(transform());
    std::vector<Vec2> p;
    p.reserve(points.size() + 1);
    for (const Vec3& q : points) {
        Vec2 s = m.Apply(q.xy());
        if (p.empty() || (s - p.back()).SqrLength() > 1e-6f) p.push_back(s);
    }
    if (loop && p.size() > 2) {
        if ((p.front() - p.back()).SqrLength() > 1e-6f) p.push_back(p.front());
    }
    if (p.size() < 2) return;

    std::vector<float> along(p.size(), 0.f);
    for (size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(p[i - 1], p[i]);
    float total = along.back();
    // Three distinct points plus the repeated first make four entries, the least that counts as
    // closed.
    bool closed = loop && p.size() > 3 && p.front() == p.back();

    std::vector<Graphics::Vertex> verts;
    std::vector<int> idx;
    verts.reserve(p.size() * 2);
    for (size_t i = 0; i < p.size(); ++i) {
        // Goes by length, not index: points at 0, 30 and 40 pixels get t 0, 0.75 and 1.
        float t = total > 0 ? along[i] / total : 0;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t) * context.pixelsPerUnit();
        Color col = Color::Lerp(startColor, endColor, t);
        // When closed, the last entry repeats the first, so the segment arriving at the start
        // comes from the entry before last.
        Vec2 prev = i > 0 ? p[i] - p[i - 1] : (closed ? p[0] - p[p.size() - 2] : p[1] - p[0]);
        Vec2 next = i + 1 < p.size() ? p[i + 1] - p[i] : (closed ? p[1] - p[0] : prev);
        Vec2 d0 = prev.Normalized(), d1 = next.Normalized();
        Vec2 n0{-d0.y, d0.x};
        Vec2 tangent = (d0 + d1).Normalized();
        if (tangent.SqrLength() < 1e-6f) tangent = d1;  // a full turn back
        Vec2 normal{-tangent.y, tangent.x};
        // Mitre: keeps the stroke's width across the corner, limited at sharp turns.
        float cosHalf = std::max(Vec2::Dot(normal, n0), 0.25f);
        // A right-angle corner has cosHalf about 0.71, so the offset is 1.41 times half; the 0.25
        // floor caps it at four times.
        Vec2 off = normal * (half / cosHalf);
        verts.push_back({p[i] + off, col, {0, 0}});
        verts.push_back({p[i] - off, col, {0, 1}});
        if (i > 0) {
            // For i = 2, a is 2: the quad uses vertices 2 and 3 of the previous point, 4 and 5 of
            // this one.
            int a = static_cast<int>(2 * (i - 1));
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    Graphics::DrawTriangles(nullptr, verts, idx);
}

}  // namespace engine
