#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// Text in its rectangle: lines split at "\n" and, with wrap, at spaces to fit the width.
// fontSize is in canvas units. The text is drawn into a texture only when what it shows
// changes (text, font, size, wrap width, alignment); colour and tint changes cost nothing.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;

    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("wrap", &Text::wrap);
    }

    void DrawUI(const UIPlacement& placement) override;
};

}  // namespace engine
