#include "level/Grid.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(Grid);
