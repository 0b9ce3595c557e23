#include "progress/InitScript.h"

#include <algorithm>

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(InitScript);

using engine::PlayerPrefs;

int InitScript::Lifes() {
    return Prefs::Lifes.Get();
}
void InitScript::SetLifes(int v) {
    Prefs::Lifes.Set(v);
}
int InitScript::Gems() {
    return Prefs::Gems.Get();
}
void InitScript::SetGems(int v) {
    Prefs::Gems.Set(v);
}

void InitScript::Awake() {
    Instance = this;
    if (Prefs::Lauched.Get() == 0) {
        FirstTime = true;
        SetLifes(CapOfLife);
        SetGems(Gems() + 50);
        Prefs::Lauched.Set(1);
        Prefs::Music.Set(1);
        Prefs::Sound.Set(1);
        PlayerPrefs::Save();
    }
}

void InitScript::AddGems(int count) {
    SetGems(Gems() + count);
    PlayerPrefs::Save();
}

void InitScript::SpendGems(int count) {
    SoundBase::Play(17);
    SetGems(Gems() - count);
    PlayerPrefs::Save();
}

void InitScript::AddLife(int count) {
    SetLifes(std::min(Lifes() + count, CapOfLife));
    PlayerPrefs::Save();
}

void InitScript::SpendLife(int count) {
    if (Lifes() <= 0) return;
    SetLifes(Lifes() - count);
    PlayerPrefs::Save();
}
