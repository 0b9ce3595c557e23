/*
 * Destroys the whole game object on request, not just this component.
 */
#include "creatures/Creeper.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(Creeper);

void Creeper::DestroyMe() {
    engine::Destroy(&gameObject());
}
