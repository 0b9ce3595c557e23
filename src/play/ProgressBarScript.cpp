#include "play/ProgressBarScript.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(ProgressBarScript);
