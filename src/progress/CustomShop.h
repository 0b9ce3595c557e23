#pragma once
#include "platform/core/GameObject.h"

// A shop button's operations bound in the scene.
class CustomShop : public engine::Component {
public:
    template <class B>
    static void Reflect(B& b) {
        b.Message("Buy2Lifes", &CustomShop::Buy2Lifes);
    }

    // Two lives, above the cap if need be, for `cost` gems; nothing without enough gems.
    void Buy2Lifes(int cost);
};
