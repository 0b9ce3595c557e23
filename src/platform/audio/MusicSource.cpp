/*
 * Plays music through a track number from Audio: Play gives up the old track and takes a new one,
 * Update sends volume changes to it, and Stop, which disabling and destruction also run, releases
 * it.
 */
#include "platform/audio/MusicSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(MusicSource);

void MusicSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("MusicSource on {}: Play while disabled or inactive does nothing", Describe());
        return;
    }
    Audio::StopMusic(track_);
    track_ = 0;
    // PlayMusic already gets this volume, so Update stays quiet until the field changes again.
    appliedVolume_ = volume;
    if (!clip.empty()) track_ = Audio::PlayMusic(clip, volume, loop);
}

void MusicSource::Stop() {
    Audio::StopMusic(track_);
    track_ = 0;
}

bool MusicSource::isPlaying() const {
    return Audio::IsMusicPlaying(track_);
}

void MusicSource::OnEnable() {
    if (playOnAwake) Play();
}

void MusicSource::Update() {
    if (volume == appliedVolume_) return;
    appliedVolume_ = volume;
    Audio::SetMusicTrackVolume(track_, volume);
}

void MusicSource::OnDisable() {
    Stop();
}

void MusicSource::OnDestroy() {
    Stop();
}

}  // namespace engine
