/*
 * Listens to the Animator's state changes while enabled and passes the matching one on to the
 * AssetAnimation of the same object.
 */
#include "creatures/AnimationStateScript.h"

#include "creatures/AssetAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(AnimationStateScript);

void AnimationStateScript::OnEnable() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator_ = animator;
    listener_ =
        animator->onStateEnter.Add([this](const std::string& entered) { OnStateEnter(entered); }, this);
}

// Removes the listener from the Animator it was added to; otherwise each new enabling would add
// another and one state entry would be handled several times.
void AnimationStateScript::OnDisable() {
    if (engine::Animator* a = animator_.Get()) a->onStateEnter.Remove(listener_);
    animator_ = nullptr;
    listener_ = 0;
}

void AnimationStateScript::OnStateEnter(const std::string& entered) {
    if (entered != state) return;
    auto* bridge = GetComponent<AssetAnimation>();
    if (!bridge) return;
    // Must come first: PlayAnimation() acts on the character that SetAnimation() has just
    // selected.
    bridge->SetAnimation(asset);
    if (manualAnimation) bridge->PlayAnimation(nameAnimation, loopAnimation);
}
