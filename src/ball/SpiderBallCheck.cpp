// Stand-in until special balls land: spiders do not spread after a shot without a match.
#include "ball/ball.h"

void ball::SpiderBallCheck() {}
