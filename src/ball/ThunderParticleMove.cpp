// Stand-in until effects land (ThunderParticleMove on "ThunderParticle"): no thunder sweep is shown.
#include "ball/ball.h"

void ball::StartThunderParticle(float /*y*/) {}
