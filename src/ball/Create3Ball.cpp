// Stand-in until special balls land: a touched plus-three ball adds no balls.
#include "ball/ball.h"

engine::Sequence ball::Create3Ball(engine::Ref<engine::GameObject> /*other*/) {
    co_return;
}
