#pragma once
#include "platform/anim/TweenOptions.h"
#include "platform/core/Vec3.h"

namespace engine {

class GameObject;

// Moves and scales objects to a target over time. Tweens advance in frame step 6 by game time,
// starting from the values the object has when the delay is over; they do not advance in the
// frame they are made nor while the object is inactive, and end exactly on the target.
//
// An object has at most one move and one scale tween: a new MoveTo (world or local) replaces
// its running move, a new ScaleTo its running scale, and the replaced one stops where it is
// without sending its completion message. A tween of a destroyed object ends silently.
//
//   Tween::MoveTo(ball, slot, 0.3f, {.ease = "easeInOutBack", .onComplete = "OnLanded"});
class Tween {
public:
    static void MoveTo(GameObject* object, Vec3 target, float time, const TweenOptions& options = {});
    // Local scale; options.local does not apply.
    static void ScaleTo(GameObject* object, Vec3 target, float time, const TweenOptions& options = {});
    // Stops the object's tweens where they are, without completion messages.
    static void Stop(GameObject* object);
    // Also true while a tween waits out its delay.
    static bool IsTweening(GameObject* object);
    static int Count();
};

}  // namespace engine
