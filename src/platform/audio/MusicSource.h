#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace engine {

// The music track. There is one at a time: a MusicSource that plays takes the music over from
// any other, whose isPlaying() then reads false. It stops when it is disabled, its object is
// deactivated or destroyed, or Stop() is called, unless another source has taken over since.
// With playOnAwake it plays each time it becomes active and enabled.
//
// In data: {"type": "MusicSource", "clip": "music", "volume": 0.6}
class MusicSource : public Component {
public:
    std::string clip;  // a name under data/sounds/
    float volume = 1;  // 0..1, under Audio::SetMusicVolume
    bool loop = true;
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool isPlaying() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("clip", &MusicSource::clip)
            .Field("volume", &MusicSource::volume)
            .Field("loop", &MusicSource::loop)
            .Field("playOnAwake", &MusicSource::playOnAwake)
            .Message("Play", &MusicSource::Play)
            .Message("Stop", &MusicSource::Stop);
    }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t track_ = 0;
    float appliedVolume_ = 1;
};

}  // namespace engine
