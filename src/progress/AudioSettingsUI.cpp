/*
 * Sets the off mark of a sound or music switch from the stored volume whenever the switch is
 * enabled.
 */
#include "progress/AudioSettingsUI.h"

#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(AudioSettingsUI);

void AudioSettingsUI::OnEnable() {
    const Prefs::FloatKey* key = gameObject().name == ObjectName::SoundSwitch   ? &Prefs::Sound
                                 : gameObject().name == ObjectName::MusicSwitch ? &Prefs::Music
                                                                                : nullptr;
    engine::Transform* mark = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    // Other object names give no key and change nothing. ToggleVolume stores 1 or 0, so exactly 0
    // means off.
    if (key && mark) mark->gameObject().SetActive(key->Get() == 0);
}
