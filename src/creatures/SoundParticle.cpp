/*
 * Each handler plays its own clip through SoundBase, or a stock game sound when the clip name is
 * empty.
 */
#include "creatures/SoundParticle.h"

#include "platform/core/TypeRegistry.h"
#include "ui/SoundBase.h"

HEXPOP_COMPONENT(SoundParticle);

void SoundParticle::Stop() {
    if (stopClip.empty())
        SoundBase::Swish(0);
    else
        SoundBase::Clip(stopClip);
}

void SoundParticle::Hit() {
    if (hitClip.empty())
        SoundBase::Play(5);  // the hit
    else
        SoundBase::Clip(hitClip);
}
