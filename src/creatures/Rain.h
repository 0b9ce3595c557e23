#pragma once
#include "platform/core/GameObject.h"

// The rain shown while the combo is six or more: its child tiles (one tile height apart)
// scroll down without end at `speed` world units per second.
class Rain : public engine::Component {
public:
    float speed = 1;
    // Height of one tile in world units.
    float tileHeight = 10;

    void FixedUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("speed", &Rain::speed).Field("tileHeight", &Rain::tileHeight);
    }
};
