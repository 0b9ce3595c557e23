/*
 * Draws a named sprite through its object's transform, asking the texture cache for a raster sized
 * to what the screen needs. A sprite found off the target or under half a pixel is remembered in
 * hidden_ with the inputs of that test, and later frames stop early until one of them changes.
 */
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
    // Must run before the hidden_ test: the lookup refreshes spriteMemo_.generation, which is
    // compared there beside the pointer.
    const Sprite* s = FindSprite();
    if (!s) return;
    const Transform& tr = transform();
    const Affine2& view = context.worldToScreen();
    auto sameView = [&](const Affine2& a) {
        return a.a == view.a && a.b == view.b && a.c == view.c && a.d == view.d && a.tx == view.tx &&
               a.ty == view.ty;
    };
    const Hidden& h = hidden_;
    // Colour is left out, since it has no bearing on whether the sprite lies on the target.
    if (h.valid && h.worldVersion == tr.worldVersion() && h.sprite == s &&
        h.generation == spriteMemo_.generation && h.flipX == flipX && h.flipY == flipY &&
        h.width == Graphics::width() && h.height == Graphics::height() && sameView(h.worldToScreen))
        return;
    Vec2 size = s->WorldSize();
    Affine2 m = context.ObjectToScreen(tr) * Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    // Measured from the pivot, so a flip mirrors about it: pivot 0.25 and width 4 span -1 to 3,
    // flipped -3 to 1.
    Rect local{-s->pivot.x * size.x, -s->pivot.y * size.y, size.x, size.y};
    // The longer side on screen; at 100, RasterSize picks a 108 pixel raster.
    float pixels = std::max(size.x * m.ScaleX(), size.y * m.ScaleY());
    if (pixels < 0.5f || Graphics::OutsideTarget(m, local)) {
        hidden_.valid = true;
        hidden_.worldVersion = tr.worldVersion();
        hidden_.worldToScreen = view;
        hidden_.width = Graphics::width();
        hidden_.height = Graphics::height();
        hidden_.sprite = s;
        hidden_.generation = spriteMemo_.generation;
        hidden_.flipX = flipX;
        hidden_.flipY = flipY;
        return;
    }
    hidden_.valid = false;
    const TextureCache::Texture* t = Graphics::textures().ForSprite(*s, pixels);
    if (t) Graphics::DrawTexture(*t, m, local, color);
}

}  // namespace engine
