/*
 * Switches between the child characters of an object by index and remembers the skeleton of the
 * one shown, so that a later call can change its animation.
 */
#include "creatures/AssetAnimation.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(AssetAnimation);

using engine::GameObject;

void AssetAnimation::Start() {
    instance = this;
}

void AssetAnimation::SetAnimation(int asset) {
    const auto i = static_cast<size_t>(asset);
    GameObject* shown = asset >= 0 && i < assets.size() ? assets[i].Get() : nullptr;
    auto* skeleton = shown ? shown->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    // Checked before anything is hidden, so a refused index leaves the current character on
    // screen. With three assets but two names, index 2 is refused.
    if (!skeleton || i >= nameAnim.size() || i >= animLoop.size()) {
        engine::Log::Warning("AssetAnimation on {}: no character {} with an animation and a loop flag",
                             Describe(), asset);
        return;
    }
    for (const auto& r : assets) {
        if (GameObject* o = r.Get(); o && o != shown) o->SetActive(false);
    }
    shown->SetActive(true);
    animation = skeleton;
    skeleton->SetAnimation(0, nameAnim[i], animLoop[i]);
}

void AssetAnimation::PlayAnimation(const std::string& nameAnimation, bool loop) {
    // Does nothing until a SetAnimation() call has succeeded, as no skeleton is remembered before
    // that.
    if (engine::SkeletonAnimation* s = animation.Get()) s->SetAnimation(0, nameAnimation, loop);
}
