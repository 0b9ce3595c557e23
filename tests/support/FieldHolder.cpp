/*
 * Registers FieldHolder with the engine's component types under its own name.
 */
#include "support/FieldHolder.h"

#include "platform/core/TypeRegistry.h"

namespace enginetest {
HEXPOP_COMPONENT(FieldHolder);
}
