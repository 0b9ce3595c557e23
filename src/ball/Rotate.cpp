// Stand-in until the rotating board lands (LockLevelRounded.Rotate): the wheel does not turn.
#include "ball/ball.h"

void ball::RotateWheel(engine::Vec3 /*target*/, engine::Vec3 /*position*/) {}
