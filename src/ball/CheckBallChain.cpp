// Stand-in until special balls land: no chain links are checked when a ball stops.
#include "ball/ball.h"

engine::Sequence ball::CheckBallChain() {
    co_return;
}
