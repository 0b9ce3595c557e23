#include "play/mainscript.h"

// The arcade drop and the controller's occupancy scan come with board scrolling; no scene
// sets arcadeMode yet.
void mainscript::dropDown() {
    dropingDown = true;
}

engine::Sequence mainscript::getBallsForMesh() {
    co_return;
}
