#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Plays sounds from its object. It plays one clip at a time: Play() (re)starts `clip` and
// cuts whatever this source was playing; PlayOneShot adds overlapping sounds on top that
// isPlaying() does not count. Everything it plays stops when it is disabled, its object is
// deactivated or destroyed, or Stop() is called. With playOnAwake it plays each time it becomes
// active and enabled. Volume and mute changes apply to what is playing, one-shots included.
//
// In data: {"type": "AudioSource", "clip": "bounce", "volume": 0.8, "loop": false,
//           "playOnAwake": false, "mute": false}
class AudioSource : public Component {
public:
    std::string clip;  // a name under data/sounds/
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    void Play();
    void Stop();
    // Whether `clip` started by Play() is still sounding (headless: timed on game time).
    bool isPlaying() const;
    void PlayOneShot(const std::string& clipName, float volumeScale = 1);

    template <class B>
    static void Reflect(B& b) {
        b.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("mute", &AudioSource::mute)
            .Message("Play", &AudioSource::Play)
            .Message("Stop", &AudioSource::Stop);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        uint64_t voice;
        float scale;
    };
    float Level(float scale) const;
    bool CanPlay(const char* what) const;

    uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
    float appliedVolume_ = 1;
    bool appliedMute_ = false;
};

}  // namespace engine
