#pragma once
#include <vector>

#include "platform/core/Ref.h"

class BoardBall;

// One row of board balls, as the level builder made them.
struct BallRow {
    std::vector<engine::Ref<BoardBall>> ballCol;
};
