// What a ball calls into that later work builds: each does nothing yet and carries the one
// stand-in marker, so that a search finds them all (docs/ARCHITECTURE.md, Files of the game).
#include "ball/ball.h"

// --- special balls -------------------------------------------------------------------------------

// Stand-in: no chain links are checked when a ball stops.
engine::Sequence ball::CheckBallChain() {
    co_return;
}

// Stand-in: a touched plus-three ball adds no balls.
engine::Sequence ball::Create3Ball(engine::Ref<engine::GameObject> /*other*/) {
    co_return;
}

// Stand-in: a fire ball next to a landing ball does not go off.
void ball::DestroyGridFireBall() {}

// Stand-in: a thunder ball sweeps nothing.
void ball::DestroyGridThunderBall() {}

// Stand-in: spiders do not spread after a shot without a match.
void ball::SpiderBallCheck() {}

// Stand-in: the spider of a popped or falling spider ball does not break free
// (spideranimation.DestroySpider on the ball's child "spider").
void ball::DestroySpider(engine::GameObject* /*spiderBall*/) {}

// --- boosters ------------------------------------------------------------------------------------

// Stand-in: the colour booster clears nothing around the touched ball.
void ball::DestroyAround(engine::GameObject* /*other*/) {}

// Stand-in: the vertical thunder booster sweeps nothing.
engine::Sequence ball::ThunderVBall() {
    co_return;
}

// --- effects and the wheel ----------------------------------------------------------------------

// Stand-in: no thunder sweep is shown (ThunderParticleMove on "ThunderParticle").
void ball::StartThunderParticle(float /*y*/) {}

// Stand-in: the wheel does not turn (LockLevelRounded.Rotate).
void ball::RotateWheel(engine::Vec3 /*target*/, engine::Vec3 /*position*/) {}
