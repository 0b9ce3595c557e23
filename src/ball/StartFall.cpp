// Stand-in until detachment lands: a ball cut loose stays where it is.
#include "ball/ball.h"

void ball::StartFall() {}
