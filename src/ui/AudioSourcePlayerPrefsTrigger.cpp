/*
 * Copies a stored float, times the scale, into the volume of the sources on this object. Apply
 * does all the work and runs at start, on every activation and on each toggle event.
 */
#include "ui/AudioSourcePlayerPrefsTrigger.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/PlayerPrefsFloatToggle.h"

HEXPOP_COMPONENT(AudioSourcePlayerPrefsTrigger);

void AudioSourcePlayerPrefsTrigger::Start() {
    Apply();
    engine::Ref<AudioSourcePlayerPrefsTrigger> self = this;
    listener_ = PlayerPrefsFloatToggle::onToggle.Add(
        [self] {
            // The reference is checked at the time of the call, so a component that is gone is
            // skipped.
            if (AudioSourcePlayerPrefsTrigger* t = self.Get()) t->Apply();
        },
        this);
}

void AudioSourcePlayerPrefsTrigger::OnEnable() {
    Apply();
}

void AudioSourcePlayerPrefsTrigger::OnDestroy() {
    // The id is still 0 if Start never ran, and then there is no listener to remove.
    if (listener_) PlayerPrefsFloatToggle::onToggle.Remove(listener_);
}

void AudioSourcePlayerPrefsTrigger::Apply() {
    const float v = engine::PlayerPrefs::GetFloat(triggerName, missing) * scale;
    if (auto* src = GetComponent<engine::AudioSource>()) src->volume = v;
    if (auto* music = GetComponent<engine::MusicSource>()) music->volume = v;
}
