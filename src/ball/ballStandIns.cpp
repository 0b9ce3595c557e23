// What a ball calls into that later work builds: each does nothing yet and carries the one
// stand-in marker, so that a search finds them all (docs/ARCHITECTURE.md, Files of the game).
#include "ball/ball.h"

// --- spiders -------------------------------------------------------------------------------------

// Stand-in: the spider of a popped or falling spider ball does not break free
// (spideranimation.DestroySpider on the ball's child "spider").
void ball::DestroySpider(engine::GameObject* /*spiderBall*/) {}

// --- effects ----------------------------------------------------------------------------------

// Stand-in: no thunder sweep is shown (ThunderParticleMove on "ThunderParticle").
void ball::StartThunderParticle(float /*y*/) {}

