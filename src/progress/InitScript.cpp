#include "progress/InitScript.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(InitScript);
