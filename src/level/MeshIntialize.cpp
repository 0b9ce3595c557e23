/*
 * Hands the scene's slot template to the pool on waking.
 */
#include "level/MeshIntialize.h"

#include "level/MeshRegister.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(MeshIntialize);

void MeshIntialize::Awake() {
    MeshRegister::Create(box);
}
