#include "progress/BoosterButton.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "play/GamePlay.h"
#include "progress/BoosterPanel.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(BoosterButton);

void BoosterButton::Start() {
    if (auto* b = GetComponent<engine::Button>()) click_ = b->onClick.Add([this] { Press(); }, &gameObject());
}

void BoosterButton::OnDestroy() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Remove(click_);
}

void BoosterButton::Press() {
    // As the launcher bar's own buttons: a booster is for the ball about to be shot.
    if (GamePlay::Status() != GameState::Playing) return;
    SoundBase::Play(0);
    BoosterPanel* panel = boosterPanel.Get();
    if (!panel) panel = BoosterPanel::instance.Get();
    if (panel) panel->ShowBooster(boostType);
}
