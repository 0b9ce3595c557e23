#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Grid;

// What the board knows of a ball: its place, its neighbours and the marks the level builder
// sets. The ball's own life (flight, landing, popping) builds on it a layer up; the builder and
// the factory make and link balls through this alone.
class BoardBall : public engine::Component {
public:
    bool isTarget = false;
    bool isChainBall = false;
    bool isSpiderBall = false;
    bool launched = false;
    int row = 0;
    engine::Ref<Grid> grid;
    // Neighbour list, the ball itself included, at most 8 entries.
    std::vector<engine::Ref<engine::GameObject>> nearBalls;

    // Puts a ball made or reused by the factory back in its first state.
    virtual void Initialize() = 0;
    // Rebuilds nearBalls from the balls touching this one.
    virtual void connectNearBalls() = 0;
    // A target carrier: a large key or panda, the centre ball, an anchoring ball of a Vertical
    // level, or a ball still holding its small key or character.
    virtual bool ballSpecial() const = 0;

protected:
    BoardBall() = default;
};
