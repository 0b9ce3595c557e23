#include "play/GameSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace {
// In effect order: click, bug, bug gone, pot splash, boiling, hit, wheel, spark, win, game over,
// star, scoring, low moves, applause, out of moves, boom, black hole, coins, coins dropping.
constexpr const char* kClips[GameSound::kCount] = {
    "click", "bounce", "pop2",    "drop", "pop3", "stick", "tick",       "booster", "win", "popup",
    "star",  "coin",   "warning", "win",  "lose", "bomb",  "black_hole", "coin",    "coin"};

void Play(const char* clip) {
    engine::Camera* cam = engine::Camera::main();
    auto* source = cam ? cam->gameObject().GetComponent<engine::AudioSource>() : nullptr;
    if (clip && source) source->PlayOneShot(clip);
}
}  // namespace

const char* GameSound::ClipOf(int index) {
    return index >= 0 && index < kCount ? kClips[index] : nullptr;
}

void GameSound::PlayOneShotSound(int index) {
    Play(ClipOf(index));
}

void GameSound::PlayOneShotSwish(int index) {
    Play(index == 0 ? "swish" : index == 1 ? "close" : nullptr);
}
