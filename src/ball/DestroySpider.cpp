// Stand-in until the spiders land (spideranimation.DestroySpider on the ball's child "spider"):
// the spider of a popped or falling spider ball does not break free.
#include "ball/ball.h"

void ball::DestroySpider(engine::GameObject* /*spiderBall*/) {}
