#include "play/GamePlay.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(GamePlay);

void GamePlay::SetGameStatus(GameState s) {
    gameStatus = s;
    onStateChanged.Raise(s);
}
