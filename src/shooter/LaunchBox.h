#pragma once
#include "level/ObjectNames.h"

namespace engine {
class GameObject;
}

// The balls held by the launcher boxes, as the shooter and the flight read them.
class LaunchBox {
public:
    static constexpr const char* kCatapult = ObjectName::BoxCatapult;
    static constexpr const char* kSecond = ObjectName::BoxSecond;

    // The box object: the game controller's reference when it has one, else found by name.
    static engine::GameObject* Box(const char* name);
    // The ball the box holds (its Grid's busy), or nullptr.
    static engine::GameObject* Held(const char* name);
};
