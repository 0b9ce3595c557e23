// Stand-in until the sound player lands (SoundBase.PlayOneShotSound): no effect sound.
#include "ball/ball.h"

void ball::PlayOneShotSound(int /*index*/) {}
