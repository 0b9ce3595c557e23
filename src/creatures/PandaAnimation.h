#pragma once
#include "platform/core/GameObject.h"

// The in-ball baby panda of a panda ball. Its reveal and freeing belong to the creatures
// subsystem; the board only lists it.
class PandaAnimation : public engine::Component {
public:
    // Reveals the character in its ball.
    void Anim() {}
};
