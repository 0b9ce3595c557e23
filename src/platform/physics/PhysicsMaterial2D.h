#pragma once

namespace engine {

// Surface settings of a collider. Where two colliders touch, the bounciness is the larger of the
// two (a wall with bounciness 1 returns every ball at full speed) and the friction is
// sqrt(a * b) (a wall with friction 0 lets everything slide).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.f;
};

}  // namespace engine
