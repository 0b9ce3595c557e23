// Stand-in until the sound player lands (SoundBase.PlayOneShotSwish): the shot is silent.
#include "ball/ball.h"

void ball::PlayOneShotSwish() {}
