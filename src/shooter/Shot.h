#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// The muzzle flash: shows its sprites one after another and then hides itself.
class Shot : public engine::Component {
public:
    std::vector<std::string> ShotAnim;
    float frameTime = 0.08f;
    float holdTime = 0.2f;

    // Plays on every activation, so that the same flash object serves every shot.
    void OnEnable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("ShotAnim", &Shot::ShotAnim)
            .Field("frameTime", &Shot::frameTime)
            .Field("holdTime", &Shot::holdTime);
    }

private:
    engine::Sequence Play();
};
