#pragma once
#include "platform/core/GameObject.h"

// Widens a border that spans the board (the top border, the end line, the wheel's caps) on
// screens wider than the phone shape it was drawn for, where the board grows with the view's
// width: without it a shot along a side wall would pass the border's end. Never narrows, so
// a phone's borders stay as drawn.
class BoardWidthFit : public engine::Component {
public:
    // The slot width the border was drawn for: a 9:16 view's.
    float referenceSlot = 0.46875f;

    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("referenceSlot", &BoardWidthFit::referenceSlot);
    }
};
