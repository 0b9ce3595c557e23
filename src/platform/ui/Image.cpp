/*
 * Draws a sprite, or a plain white one coloured into a flat rectangle, inside the rectangle that
 * the layout hands over as a placement. DrawUI settles the colour, sprite, aspect fit and
 * on-screen size before it asks for a texture, and cuts a filled image last; several of these
 * steps return early and draw nothing. SetNativeSize works apart from drawing: it changes the
 * RectTransform's sizeDelta, which later layouts read.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"

namespace engine {

HEXPOP_COMPONENT(Image);

void Image::SetNativeSize() {
    const Sprite* s = sprite.empty() ? nullptr : SpriteLibrary::Find(sprite);
    RectTransform* rt = GetComponent<RectTransform>();
    if (!s || !rt) return;
    // Canvas units per sprite pixel: 200 pixels at 50 per unit give k = 2 and a sizeDelta of 400.
    // That is the full size only while the anchors coincide, since stretched anchors add their
    // span.
    float k = 100.f / s->pixelsPerUnit;
    rt->sizeDelta = {s->width * k, s->height * k};
}

void Image::DrawUI(const UIPlacement& placement) {
    Color c = color * tint;
    if (c.a <= 0) return;
    const Sprite* s = sprite.empty() ? SpriteLibrary::White() : SpriteLibrary::Find(sprite);
    if (!s) return;
    Rect r = placement.rect;
    if (preserveAspect && !sprite.empty() && r.width > 0 && r.height > 0) {
        float aspect = static_cast<float>(s->width) / s->height;
        // Height is the limit here: a 2:1 sprite in a 300 by 100 rectangle becomes 200 wide and
        // moves in by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    float pixels = std::max(r.width * placement.toScreen.ScaleX(), r.height * placement.toScreen.ScaleY());
    if (pixels < 0.5f) return;
    const TextureCache::Texture* t = Graphics::textures().ForSprite(*s, pixels);
    if (!t) return;
    if (type != Type::Filled) {
        Graphics::DrawTexture(*t, placement.toScreen, r, c);
        return;
    }
    float f = std::clamp(fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    // Texture part and rectangle are cut by the same fraction, so the picture is cropped and not
    // squeezed. With 0.25 from the right and a width of 200, uv starts at 0.75 and the part at
    // 150, 50 wide.
    Rect uv{fillOrigin == FillOrigin::Left ? 0.f : 1 - f, 0, f, 1};
    Rect part{r.x + (fillOrigin == FillOrigin::Left ? 0.f : r.width * (1 - f)), r.y, r.width * f, r.height};
    Graphics::DrawTexture(*t, placement.toScreen, part, c, &uv);
}

}  // namespace engine
