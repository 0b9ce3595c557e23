#pragma once
#include <string>

#include "platform/core/GameObject.h"

// Sounds an effect makes at points of its clip (clip events "Stop" and "Hit"): the game's
// swish and its hit, played on the main camera's source as the game's sound player plays them.
class SoundParticle : public engine::Component {
public:
    std::string stopClip = "swish";
    std::string hitClip = "stick";

    void Stop();
    void Hit();

    template <class B>
    static void Reflect(B& b) {
        b.Field("stopClip", &SoundParticle::stopClip)
            .Field("hitClip", &SoundParticle::hitClip)
            .Message("Stop", &SoundParticle::Stop)
            .Message("Hit", &SoundParticle::Hit);
    }
};
