// Stand-in until special balls land: a fire ball next to a landing ball does not go off.
#include "ball/ball.h"

void ball::DestroyGridFireBall() {}
