#pragma once

namespace engine {

class GameObject;

// Draws a level's number on its button. `holder` is the button's empty child "Number", centred
// on the button; whatever the drawer puts under it scrolls and hides with the button. Called
// once per button when the map is built.
class ILevelNumberDrawer {
public:
    virtual ~ILevelNumberDrawer() = default;
    virtual void DrawNumber(GameObject& holder, int number) = 0;
};

}  // namespace engine
