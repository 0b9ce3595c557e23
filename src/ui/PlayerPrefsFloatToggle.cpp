/*
 * Keeps an on/off state in a stored float and shows it through the image's sprite. Start settles
 * the first value, and Toggle flips it, saves it and tells the listeners.
 */
#include "ui/PlayerPrefsFloatToggle.h"

#include "level/ObjectNames.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(PlayerPrefsFloatToggle);

using engine::PlayerPrefs;

void PlayerPrefsFloatToggle::Start() {
    engine::Image* img = image.Get();
    // Taken before the sprite may turn grey below, or the coloured one would be lost.
    if (img) normalSprite = img->sprite;
    // Only a key never stored gets the default; a stored 0 stays off.
    if (!PlayerPrefs::HasKey(toggleName) && defaultValue) PlayerPrefs::SetFloat(toggleName, 1);
    if (img) img->sprite = PlayerPrefs::GetFloat(toggleName) > 0 ? normalSprite : greySprite;
    engine::Log::Debug("IN");
}

void PlayerPrefsFloatToggle::Toggle() {
    const bool wasOn = PlayerPrefs::GetFloat(toggleName) > 0;
    engine::Image* img = image.Get();
    if (img) img->sprite = wasOn ? greySprite : normalSprite;
    PlayerPrefs::SetFloat(toggleName, wasOn ? 0.f : 1.f);
    PlayerPrefs::Save();
    // Raised after the store, as listeners read the new value back from it.
    onToggle.Raise();
    if (gameObject().name == ObjectName::SoundToggle) {
        if (SoundBase* s = SoundBase::Instance.Get())
            if (engine::AudioSource* a = s->Audio.Get()) a->volume = wasOn ? 0.f : 1.f;
    }
}
