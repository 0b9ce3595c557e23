#pragma once
#include <string>

#include "platform/anim/IColorTarget.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Affine2.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

// Draws one sprite centred on (or pivoted at) its object, rotated and scaled by the object's
// world transform. `sprite` names an SVG in data/sprites without its extension ("ball_red"),
// or a sprite made at run time (SpriteLibrary). Its world size is the sprite's own pixel size
// divided by its pixels per unit (100 unless the sprite's sidecar file says otherwise).
// A name that does not exist draws nothing and is reported once.
class SpriteRenderer : public Renderer, public IColorTarget {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    template <class B>
    static void Reflect(B& b) {
        Renderer::Reflect(b);
        b.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }

    // The sprite's size in world units before the object's scale; zero if it does not exist.
    Vec2 SpriteSize() const;

    // Colour animation reads and writes `color`.
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(RenderContext& context) override;

private:
    const Sprite* FindSprite() const;
    mutable SpriteLibrary::Memo spriteMemo_;
    // What left the sprite wholly off the target last time: while none of it changes, it still is
    // (most of a tall board is above the screen, and drew nothing every frame at full cost).
    struct Hidden {
        bool valid = false;
        uint32_t worldVersion = 0;
        Affine2 worldToScreen;
        int width = 0, height = 0;
        const Sprite* sprite = nullptr;
        uint64_t generation = 0;
        bool flipX = false, flipY = false;
    };
    Hidden hidden_;
};

}  // namespace engine
