#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace engine {

// Sprites by name. A name is first looked up among sprites made at run time, then as
// data/sprites/NAME.svg or NAME.png, with an optional NAME.json beside it:
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
// A name that finds nothing gives nullptr and logs one warning, the first time only.
// Pointers stay valid until the sprite is replaced or the library cleared; use them within a frame.
class SpriteLibrary {
public:
    static const Sprite* Find(std::string_view name);
    // One caller's last lookup (a renderer drawing the same sprite every frame): Find with it
    // answers without hashing the name until the name or the library changes.
    struct Memo {
        std::string name;
        const Sprite* sprite = nullptr;
        uint64_t generation = 0;
    };
    static const Sprite* Find(std::string_view name, Memo& memo);

    // Replaces any run-time sprite of that name. rgba is width × height × 4 bytes, top row first.
    static const Sprite* CreateFromPixels(const std::string& name, int width, int height,
                                          std::vector<uint8_t> rgba, float pixelsPerUnit = 100);
    static const Sprite* CreateSolidColor(const std::string& name, Color color, int width = 4, int height = 4,
                                          float pixelsPerUnit = 100);
    static const Sprite* CreateFromSvg(const std::string& name, std::string svgDocument,
                                       float pixelsPerUnit = 100);

    // Built in: plain white (interface rectangles without a sprite) and a soft round dot (particles).
    static const Sprite* White();
    static const Sprite* SoftDot();

    // Forgets every sprite read from files and which missing names were reported.
    static void Clear();
};

}  // namespace engine
