#pragma once
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "play/GameState.h"

// Holds the state of the level in play; every other part asks it whether play may go on.
class GamePlay : public engine::Component {
public:
    static inline engine::Ref<GamePlay> Instance;

    GameState gameStatus = GameState::Playing;

    void Awake() override { Instance = this; }

    // The state of the current game scene; Playing when there is none (tools, tests of parts).
    static GameState Status() {
        GamePlay* g = Instance.Get();
        return g ? g->gameStatus : GameState::Playing;
    }
    GameState GameStatus() const { return gameStatus; }
    void SetGameStatus(GameState s);
    // Shooting, the colour match and the launcher work in these two states.
    static bool PlayAllowed() {
        GameState s = Status();
        return s == GameState::Playing || s == GameState::WaitForTarget2;
    }

    engine::Event<GameState> onStateChanged;
};
