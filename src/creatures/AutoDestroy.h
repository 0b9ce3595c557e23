#pragma once
#include "platform/core/GameObject.h"

// Hides its object `AutoTime` seconds after each time it is enabled: a pooled effect copy so
// returns to its pool.
class AutoDestroy : public engine::Component {
public:
    float AutoTime = 3;

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("AutoTime", &AutoDestroy::AutoTime);
    }
};
