#pragma once

// Whether the pointer belongs to the interface rather than to the aim.
class InputWrapper {
public:
    // True over an interface control, and while the swap button holds the pointer
    // (Button::OverSwitch), so a press meant for a button never aims or shoots.
    static bool isCursorOverUI();
};
