/*
 * Turns an object by a fixed angle each physics step and, for one object name, moves the sprite's
 * opacity up and down between two bounds. Start takes a copy of the sprite's colour; FixedUpdate
 * changes that copy and writes it back whole, so a colour set elsewhere on the pulsing object is
 * overwritten.
 */
#include "creatures/TransformRotator.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(TransformRotator);

namespace {
// The one object that pulses as it turns.
constexpr const char* kPulsing = "switch (1)";
constexpr float kStep = 1.f / 128.f;
}  // namespace

void TransformRotator::Start() {
    Me = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sr = Me.Get()) C = sr->color;
}

void TransformRotator::FixedUpdate() {
    engine::Vec3 e = transform().localRotation().EulerAngles();
    // fmod keeps the sign of its first argument: at speed -1 an angle of 0 gives -1, which the
    // next line turns into 359.
    float z = std::fmod(e.z + speed, 360.f);
    if (z < 0) z += 360.f;
    transform().SetLocalRotation(engine::Quat::Euler(e.x, e.y, z));

    engine::SpriteRenderer* sr = Me.Get();
    if (!sr || gameObject().name != kPulsing) return;
    if (Down) {
        C.a -= kStep;
        sr->color = C;
        // Falling from 1, the 104th step reaches 0.1875 and turns the pulse round.
        if (C.a < 0.19f) Down = false;
    } else {
        C.a += kStep;
        if (C.a >= 1) {
            C.a = 1;
            Down = true;
        }
        sr->color = C;
    }
}
