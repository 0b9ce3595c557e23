#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/NamedEnum.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) stretched over its rectangle.
// Filled images (scene files: "imageType": "Filled") show only fillAmount (0..1) of their width, from the
// left or the right.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillOrigin { Left, Right };

    std::string sprite;
    Type type = Type::Simple;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;

    template <class B>
    static void Reflect(B& b);

    // Sizes the rectangle to the sprite's own pixels (at 100 pixels per unit, one canvas unit each).
    void SetNativeSize();
    void DrawUI(const UIPlacement& placement) override;
};

}  // namespace engine

HEXPOP_NAMED_ENUM(engine::Image::Type, 2, {engine::Image::Type::Simple, "Simple"},
                  {engine::Image::Type::Filled, "Filled"});
HEXPOP_NAMED_ENUM(engine::Image::FillOrigin, 2, {engine::Image::FillOrigin::Left, "Left"},
                  {engine::Image::FillOrigin::Right, "Right"});

template <class B>
void engine::Image::Reflect(B& b) {
    Graphic::Reflect(b);
    b.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("preserveAspect", &Image::preserveAspect);
}
