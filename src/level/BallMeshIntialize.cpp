/*
 * Hands the ball template to the factory on Awake, which also resets it.
 */
#include "level/BallMeshIntialize.h"

#include "level/BallMeshRegister.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(BallMeshIntialize);

void BallMeshIntialize::Awake() {
    BallMeshRegister::Create(box);
}
