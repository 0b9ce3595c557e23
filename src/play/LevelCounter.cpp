/*
 * Publishes itself through THIS and keeps its object across scene loads.
 */
#include "play/LevelCounter.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(LevelCounter);

void LevelCounter::Start() {
    THIS = this;
    engine::DontDestroyOnLoad(&gameObject());
}
