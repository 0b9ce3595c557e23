#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {
class Button;
}

// What the interface of the running scene offers a player right now: the windows open under
// "Canvas" and the buttons a press would reach (shown, usable, and not covered by anything in
// front of them). The runner's `click`, its state line and the tests of the windows share it.
class InterfaceProbe {
public:
    // Names of the open windows: the level-menu controllers under "Canvas" that sit on a window
    // rather than on a button, in drawing order.
    static std::vector<std::string> OpenWindows();
    // Object paths ("Canvas/MenuPlay/Image/Play") of every button a press would reach, in
    // drawing order.
    static std::vector<std::string> ReachableButtons();
    // The button at that object path if a press would reach it, else nullptr.
    static engine::Button* ReachableButton(const std::string& path);
    // The screen point a press on the button lands on: its middle.
    static engine::Vec2 PressPoint(const engine::Button& button);
    static std::string PathOf(const engine::Button& button);
};
