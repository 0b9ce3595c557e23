/*
 * Holds voice numbers from Audio for one main clip and for a list of one-shots, and turns volume,
 * mute and scale into the level each is played at. Play and PlayOneShot start voices, Update
 * pushes changed settings to them, and Stop, which OnDisable and OnDestroy also run, halts them
 * and forgets the numbers.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(AudioSource);

// Each factor is clamped before they multiply, so volume 1.5 with scale 0.5 gives 0.5, not 0.75.
float AudioSource::Level(float scale) const {
    return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * std::clamp(scale, 0.f, 1.f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    // As in the engines this models: a sleeping source cannot start sounds.
    Log::Warning("AudioSource on {}: {} while disabled or inactive does nothing", Describe(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    Audio::Stop(voice_);
    voice_ = 0;
    appliedVolume_ = volume;
    appliedMute_ = mute;
    if (!clip.empty()) voice_ = Audio::Play(clip, Level(1), loop);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    // Finished one-shots are dropped on each new request, which keeps the list from growing for as
    // long as the source lives.
    std::erase_if(oneShots_, [](const OneShot& o) { return !Audio::IsPlaying(o.voice); });
    // Voice 0 means nothing started, so it is not listed.
    if (uint64_t v = Audio::Play(clipName, Level(volumeScale), false)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = 0;
    for (auto& o : oneShots_) Audio::Stop(o.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return Audio::IsPlaying(voice_);
}

void AudioSource::Awake() {
    // Decoding ahead keeps the first play from stalling a frame.
    if (!clip.empty()) Audio::LoadClip(clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (volume == appliedVolume_ && mute == appliedMute_) return;
    appliedVolume_ = volume;
    appliedMute_ = mute;
    Audio::SetVolume(voice_, Level(1));
    for (auto& o : oneShots_) Audio::SetVolume(o.voice, Level(o.scale));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
