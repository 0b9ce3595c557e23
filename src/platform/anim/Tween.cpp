/*
 * Passes the static tween calls on to the one runner reached through AnimationSystem and keeps no
 * state itself; a null object is tolerated throughout, with a warning only where a tween would
 * have started.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Tween::MoveTo(GameObject* object, Vec3 target, float time, const TweenOptions& options) {
    if (!object) {
        Log::Warning("Tween::MoveTo of a missing object");
        return;
    }
    AnimationSystem::Get().tweens().Add(*object, TweenRunner::Property::Position, target, time, options);
}

void Tween::ScaleTo(GameObject* object, Vec3 target, float time, const TweenOptions& options) {
    if (!object) {
        Log::Warning("Tween::ScaleTo of a missing object");
        return;
    }
    AnimationSystem::Get().tweens().Add(*object, TweenRunner::Property::Scale, target, time, options);
}

void Tween::Stop(GameObject* object) {
    if (object) AnimationSystem::Get().tweens().Stop(*object);
}

bool Tween::IsTweening(GameObject* object) {
    // The null test comes first, so a missing object reads as not tweening and is never
    // dereferenced.
    return object && AnimationSystem::Get().tweens().IsTweening(*object);
}

int Tween::Count() {
    return AnimationSystem::Get().tweens().count();
}

}  // namespace engine
