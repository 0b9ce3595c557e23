#include "creatures/PandaAnimation.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(PandaAnimation);
