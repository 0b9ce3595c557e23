/*
 * Registers an otherwise empty component with the type registry; it adds no behaviour.
 */
#include "play/GameStateMachine.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(GameStateMachine);
