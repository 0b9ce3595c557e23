// Stand-in until special balls land: a thunder ball sweeps nothing.
#include "ball/ball.h"

void ball::DestroyGridThunderBall() {}
