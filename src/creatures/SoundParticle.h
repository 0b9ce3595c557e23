#pragma once
#include <string>

#include "platform/core/GameObject.h"

// Sounds an effect makes at points of its clip (clip events "Stop" and "Hit"): the game's first
// swish and its hit, or a clip of the effect's own, all through the game's sound player, so
// that the sound switch silences them too.
class SoundParticle : public engine::Component {
public:
    std::string stopClip;
    std::string hitClip;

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
