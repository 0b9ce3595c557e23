#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// Hands out the sprite of a digit, for interfaces that draw numbers with pictures.
class NumberSpriteManager : public engine::Component {
public:
    static inline engine::Ref<NumberSpriteManager> instance;

    // The sprite of digit d at index d.
    std::vector<std::string> numbers;

    void Awake() override { instance = this; }
    // "" for a digit that has no sprite.
    const std::string& GetNumberSprite(int digit) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("numbers", &NumberSpriteManager::numbers);
    }
};
