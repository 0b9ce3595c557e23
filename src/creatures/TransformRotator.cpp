#include "creatures/TransformRotator.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(TransformRotator);

void TransformRotator::FixedUpdate() {
    engine::Vec3 e = transform().localRotation().EulerAngles();
    float z = std::fmod(e.z + speed, 360.f);
    if (z < 0) z += 360.f;
    transform().SetLocalRotation(engine::Quat::Euler(e.x, e.y, z));
}
