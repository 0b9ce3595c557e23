#pragma once
// An axis-aligned rectangle in screen pixels: (x, y) is its bottom-left corner.

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Half-open, so rectangles that share an edge never both contain a point on it.
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
