#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

HEXPOP_COMPONENT(SpriteRenderer);

const Sprite* SpriteRenderer::FindSprite() const {
    return SpriteLibrary::Find(sprite, spriteMemo_);
}

Vec2 SpriteRenderer::SpriteSize() const {
    const Sprite* s = sprite.empty() ? nullptr : FindSprite();
    return s ? s->WorldSize() : Vec2{};
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (sprite.empty() || color.a <= 0) return;
    const Sprite* s = FindSprite();
    if (!s) return;
    Vec2 size = s->WorldSize();
    Affine2 m =
        context.ObjectToScreen(transform()) * Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    Rect local{-s->pivot.x * size.x, -s->pivot.y * size.y, size.x, size.y};
    float pixels = std::max(size.x * m.ScaleX(), size.y * m.ScaleY());
    if (pixels < 0.5f || Graphics::OutsideTarget(m, local)) return;
    const TextureCache::Texture* t = Graphics::textures().ForSprite(*s, pixels);
    if (t) Graphics::DrawTexture(*t, m, local, color);
}

}  // namespace engine
