// Stand-in until boosters land: the colour booster clears nothing around the touched ball.
#include "ball/ball.h"

void ball::DestroyAround(engine::GameObject* /*other*/) {}
