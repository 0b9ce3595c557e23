/*
 * Runs one reusable bolt, whose state is moving_ together with the object's active flag. StartMove
 * sets both and starts the clip and particles; Update then polls these each frame and clears both
 * once they have stopped.
 */
#include "creatures/ThunderParticleMove.h"

#include "level/ObjectNames.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/ParticleSystem.h"

HEXPOP_COMPONENT(ThunderParticleMove);

void ThunderParticleMove::Awake() {
    instance = this;
    // It waits hidden in the scene until a thunder goes off.
    if (!moving_) gameObject().SetActive(false);
}

void ThunderParticleMove::StartMove(float y) {
    engine::GameObject& self = gameObject();
    // Set before activation: should Awake first run then, it would hide the object again while
    // moving_ is false.
    moving_ = true;
    self.SetActive(true);
    self.transform().SetPosition({kStartX, y, 0});
    if (auto* clip = GetComponent<engine::Animation>(); clip && !clip->playAutomatically.empty())
        clip->Play(clip->playAutomatically);
    engine::Random::LooksScope looks;
    engine::ParticleSystem::PlayAll(self);
}

bool ThunderParticleMove::CrossingGoesOn() const {
    auto* clip = GetComponent<engine::Animation>();
    // Without an Animation the crossing counts as over at once, and only playing particles keep
    // the bolt shown.
    return clip && clip->isPlaying();
}

void ThunderParticleMove::Update() {
    if (!moving_) return;
    const bool crossing = CrossingGoesOn();
    engine::Random::LooksScope looks;
    bool sparksLeft = false;
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        if (crossing && ps->gameObject().name == ObjectName::Trail) ps->Play();
        sparksLeft = sparksLeft || ps->isPlaying();
    }
    if (crossing || sparksLeft) return;
    moving_ = false;
    gameObject().SetActive(false);
}
