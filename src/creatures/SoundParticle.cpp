#include "creatures/SoundParticle.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

HEXPOP_COMPONENT(SoundParticle);

namespace {
void Play(const std::string& clip) {
    engine::Camera* cam = engine::Camera::main();
    auto* source = cam ? cam->gameObject().GetComponent<engine::AudioSource>() : nullptr;
    if (source && !clip.empty()) source->PlayOneShot(clip);
}
}  // namespace

void SoundParticle::Stop() {
    Play(stopClip);
}

void SoundParticle::Hit() {
    Play(hitClip);
}
