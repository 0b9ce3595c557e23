#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// Text in its rectangle: lines split at "\n" and, with wrap, at spaces to fit the width.
// fontSize is in canvas units. The text is drawn into a texture only when what it shows
// changes (text, font, size, wrap width, alignment); colour and tint changes cost nothing.
// bestFit (unwrapped text only) draws a text too wide for its rectangle at a smaller size
// that fits, so a large number stays on its badge.
class Text : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    bool bestFit = false;

    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("wrap", &Text::wrap)
            .Field("bestFit", &Text::bestFit);
    }

    void DrawUI(const UIPlacement& placement) override;

    // The pixel size the text is drawn at in a rectangle of this many pixels' width.
    int FittedSize(int pixelSize, float width);

private:
    std::string fitText_;
    int fitFrom_ = 0, fitPx_ = 0;
    float fitWidth_ = 0;
};

}  // namespace engine
