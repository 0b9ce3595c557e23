#pragma once
#include "platform/core/GameObject.h"

// The rate request of the map: after every fifth play started from the play window it asks,
// once the map shows again, whether the player will rate the game, until the player does.
class RateUs : public engine::Component {
public:
    static constexpr int showRateUs = 5;
    // Plays started from the play window since the app started or the request last showed.
    static inline int countRateUs = 0;

    void Start() override;
    // `rate` 0: not now. Otherwise the store page opens and the request never shows again.
    // Either way the play window of the current level opens.
    void OnRateUsPressed(int rate);

    template <class B>
    static void Reflect(B& b) {
        b.Message("OnRateUsPressed", &RateUs::OnRateUsPressed);
    }

private:
    engine::GameObject* Panel() const;
};
