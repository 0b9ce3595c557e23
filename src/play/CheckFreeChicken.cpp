#include "play/mainscript.h"

// The cleared-wheel check of Rounded levels comes with the game states, win and lose.
void mainscript::CheckFreeChicken() {}
