#pragma once
#include "level/GameState.h"
#include "platform/core/GameObject.h"

// On a pause window: holds play while the window is open and gives the state back when it
// closes.
class PauseOnEnable : public engine::Component {
public:
    GameState lastState = GameState::Playing;

    void OnEnable() override;
    void OnDisable() override;
    // The resume button: play goes on; a level already won runs its win afresh.
    void OnPressResume();

    template <class B>
    static void Reflect(B& b) {
        b.Message("OnPressResume", &PauseOnEnable::OnPressResume);
    }
};
