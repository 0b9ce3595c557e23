#pragma once
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// The stars of the level-complete window: each star earned by the final score appears with its
// animation and the star sound, one after another; stars not earned stay hidden.
class LevelCleared : public engine::Component {
public:
    engine::Ref<engine::GameObject> star1, star2, star3;

    // How many stars the window shows for score s: 0 below star1, 1 below star2, then 2, or 3
    // from star3 on.
    static int StarsShown(int s);

    void OnEnable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("star1", &LevelCleared::star1)
            .Field("star2", &LevelCleared::star2)
            .Field("star3", &LevelCleared::star3);
    }

private:
    engine::Sequence ShowStars(int shown);
    // Shows the star and plays its first clip from the start.
    static void PlayStar(const engine::Ref<engine::GameObject>& star);
};
