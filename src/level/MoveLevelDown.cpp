// Stand-in until the board scrolls: a landing leaves the board where it is.
#include "level/creatorBall.h"

void creatorBall::MoveLevelDown() {}
