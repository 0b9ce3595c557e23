#pragma once
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

// A number display on an interface text; what it shows follows its object's name: "Moves" the
// moves left (pulsing when few balls are left), "Lifes" the lives, "Gems" the gems.
class Counter : public engine::Component {
public:
    // A second text that repeats the number (a shadow or outline copy), scene data.
    engine::Ref<engine::Text> T;

    void Awake() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("T", &Counter::T);
    }

private:
    engine::Ref<engine::Text> label_;
};
