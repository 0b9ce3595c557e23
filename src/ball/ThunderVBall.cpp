// Stand-in until boosters land: the vertical thunder booster sweeps nothing.
#include "ball/ball.h"

engine::Sequence ball::ThunderVBall() {
    co_return;
}
