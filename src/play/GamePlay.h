#pragma once
#include "level/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// Holds the state of the level in play; every other part asks it whether play may go on and
// tells it when play ends or pauses. Entering Win, GameOver or WaitAfterClose starts the
// matching sequence.
class GamePlay : public engine::Component {
public:
    static inline engine::Ref<GamePlay> Instance;
#ifndef NDEBUG
    static constexpr bool kDebugBuild = true;
#else
    static constexpr bool kDebugBuild = false;
#endif
    // The developer keys W (win), L (lose), D (pop every ball) and M (one move left): on in
    // debug builds and in the headless runner, never in a release build's window.
    static inline bool developerKeys = kDebugBuild;

    GameState gameStatus = GameState::Playing;
    // The win sequence has been started in this level; only ManualActiveWinGame clears it.
    bool winStarted = false;
    // The continue window offers the second-chance advert (when a video is ready); cleared once
    // the second chance has been granted, so that a level gets one.
    bool secondChance = false;
    // Raised at the start of the win sequence, at the start of the lose screen and at the end
    // of the win sequence.
    engine::Event<> onWinBegin;
    engine::Event<> onLose;
    engine::Event<> onWinEnd;
    // Raised after every stored change of state.
    engine::Event<GameState> onStateChanged;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The state of the current game scene; Playing when there is none (tools, tests of parts).
    static GameState Status() {
        GamePlay* g = Instance.Get();
        return g ? g->gameStatus : GameState::Playing;
    }
    GameState GameStatus() const {
        return gameStatus;
    }
    // The transition rule: the only way the state changes.
    void SetGameStatus(GameState v);
    // Shooting, the colour match and the launcher work in these two states.
    static bool PlayAllowed() {
        GameState s = Status();
        return s == GameState::Playing || s == GameState::WaitForTarget2;
    }
    // The next change to Win runs the win sequence again.
    void ManualActiveWinGame() {
        winStarted = false;
    }
    // Shows the mode explanation window "PreTutorial" of "Canvas".
    void ShowPreTutorial();

    engine::Sequence WinAction();
    engine::Sequence LoseAction();
    engine::Sequence WaitAfterClose();

    // The stored best of level n: "Level<n>Stars" rises or stays, "Score<n>" only rises.
    static void SaveProgress(int level, int stars, int score);

    template <class B>
    static void Reflect(B& b) {
        b.Field("secondChance", &GamePlay::secondChance)
            .Message("ShowPreTutorial", &GamePlay::ShowPreTutorial)
            .Message("ManualActiveWinGame", &GamePlay::ManualActiveWinGame);
    }

private:
    void ReadDeveloperKeys();
};
