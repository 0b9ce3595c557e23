#include "play/mainscript.h"

// Stars from the score come with moves, targets and stars.
void mainscript::SetStarComplete() {}
