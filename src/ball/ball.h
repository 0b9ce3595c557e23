#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

class Grid;

// The life of one ball: on the board, waiting in the launcher, in flight, popping or falling.
class ball : public engine::Component {
public:
    // Board place.
    engine::Ref<Grid> grid;
    int row = 0;
    // Neighbour list, the ball itself included, at most 8 entries.
    std::vector<engine::Ref<engine::GameObject>> nearBalls;
    int countNEarBalls = 0;
    int numberOfJoits = 0;

    // Kind marks.
    bool isTarget = false;
    bool isChainBall = false;
    bool isSpiderBall = false;
    bool isTopBorder = false;
    bool isBallSmallKey = false;
    bool isBallCharacterInBall = false;
    bool fireBall = false;

    // Life.
    bool newBall = false;
    bool launched = false;
    bool falling = false;
    bool animStarted = false;
    bool isPaused = false;
    engine::Vec3 meshPos{-1000, -1000, -10};
    engine::Vec3 dropTarget{};
    engine::Ref<engine::GameObject> Meshes;

    float launchForce = 1300;

    void Initialize();
    // Rebuilds nearBalls from the balls touching this one.
    void connectNearBalls();
    // A target carrier: a large key or panda, the centre ball, an anchoring ball of a Vertical
    // level, or a ball still holding its small key or character.
    bool ballSpecial() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("launchForce", &ball::launchForce);
    }

private:
    engine::Sequence CheckBallSpecial();
};
