#pragma once
#include <map>

#include "level/BallColor.h"
#include "platform/core/GameObject.h"

class creatorBall;

// The game controller of the game scene, on the main camera: the data of the level in play
// and the per-frame sequence of checks that moves play on.
class mainscript : public engine::Component {
public:
    static inline engine::Ref<mainscript> Instance;
    static inline int score = 0;
    // Colours present on the board, keys 0, 1, 2 … in order of first occurrence.
    static inline std::map<int, BallColor> colorsDict;

    int currentLevel = 1;
    int stars = 0;
    int TargetCounter = 0;
    int TotalTargets = 0;
    bool isPaused = false;
    engine::Ref<engine::GameObject> boxCatapult, boxFirst, boxSecond;
    engine::Ref<engine::GameObject> Balls;

    void Awake() override;

    // Recomputes colorsDict from the level builder's balls that still exist.
    static void GetColorsInGame();
    // Keeps the ball waiting in the launch box to a colour still on the board.
    void SetColorsForNewBall();

    template <class B>
    static void Reflect(B& b) {
        b.Field("boxCatapult", &mainscript::boxCatapult)
            .Field("boxFirst", &mainscript::boxFirst)
            .Field("boxSecond", &mainscript::boxSecond)
            .Field("Balls", &mainscript::Balls);
    }
};
