#include "progress/InitScript.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"
#include "platform/store/PlayerPrefs.h"
#include "play/GameSound.h"

HEXPOP_COMPONENT(InitScript);

using engine::PlayerPrefs;

int InitScript::Lifes() {
    return PlayerPrefs::GetInt("Lifes", 0);
}
void InitScript::SetLifes(int v) {
    PlayerPrefs::SetInt("Lifes", v);
}
int InitScript::Gems() {
    return PlayerPrefs::GetInt("Gems", 0);
}
void InitScript::SetGems(int v) {
    PlayerPrefs::SetInt("Gems", v);
}

void InitScript::Awake() {
    Instance = this;
    if (PlayerPrefs::GetInt("Lauched", 0) == 0) {
        FirstTime = true;
        SetLifes(CapOfLife);
        SetGems(Gems() + 50);
        PlayerPrefs::SetInt("Lauched", 1);
        PlayerPrefs::SetFloat("Music", 1);
        PlayerPrefs::SetFloat("Sound", 1);
        PlayerPrefs::Save();
    }
}

void InitScript::AddGems(int count) {
    SetGems(Gems() + count);
    PlayerPrefs::Save();
}

void InitScript::SpendGems(int count) {
    GameSound::PlayOneShotSound(17);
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
