#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// Flickering trails about a booster ball: every `durationVisible` seconds one of `trails`,
// picked at random, shows turned to a random slant (each trail hides itself again).
class TrailVisible : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> trails;
    float durationVisible = 0.25f;

    void OnEnable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("trails", &TrailVisible::trails).Field("durationVisible", &TrailVisible::durationVisible);
    }

private:
    engine::Sequence Show();
};
