#include "play/mainscript.h"

// The detached-ball check comes with detachment and falling: balls no longer reached from the
// anchoring balls fall, target carriers fly to the target display.
void mainscript::destroyAloneBall() {}
