#pragma once
#include "platform/core/GameObject.h"

// The record of one board slot (row x, column y) and, with the same type, of each launcher box:
// `busy` is the ball it holds, none when free.
class Grid : public engine::Component {
public:
    int x = 0;
    int y = 0;
    engine::Ref<engine::GameObject> busy;

    template <class B>
    static void Reflect(B& b) {
        b.Field("x", &Grid::x).Field("y", &Grid::y).Field("busy", &Grid::busy);
    }
};
