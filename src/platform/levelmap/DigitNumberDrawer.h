#pragma once
#include <string>
#include <vector>

#include "platform/levelmap/ILevelNumberDrawer.h"

namespace engine {

// The map's own number drawer: one sprite a digit, centred as a group on the button.
class DigitNumberDrawer : public ILevelNumberDrawer {
public:
    // Sprite of digit d at index d.
    std::vector<std::string> digitSprites;
    // Distance between digit centres, in the holder's units.
    float advance = 0.2f;
    float scale = 1;
    std::string sortingLayerName = "Default";
    int sortingOrder = 2;

    void DrawNumber(GameObject& holder, int number) override;
};

}  // namespace engine
