/*
 * Swaps the play status for Pause while the object is enabled and puts the remembered status back
 * on disable; without a GamePlay instance no status is set.
 */
#include "progress/PauseOnEnable.h"

#include "platform/core/TypeRegistry.h"
#include "play/GamePlay.h"

HEXPOP_COMPONENT(PauseOnEnable);

void PauseOnEnable::OnEnable() {
    // Read before Pause is set; the other way round OnDisable would restore Pause itself.
    lastState = GamePlay::Status();
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Pause);
}

void PauseOnEnable::OnDisable() {
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(lastState);
}

void PauseOnEnable::OnPressResume() {
    GamePlay* g = GamePlay::Instance.Get();
    if (!g) return;
    bool won = g->GameStatus() == GameState::Win;
    if (won) g->ManualActiveWinGame();
    g->SetGameStatus(GameState::Playing);
    if (won) g->SetGameStatus(GameState::Win);
}
