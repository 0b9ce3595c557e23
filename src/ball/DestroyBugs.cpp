// Stand-in until the bugs land: a broken combo sends no bug away.
#include "play/mainscript.h"

void mainscript::DestroyBugs() {}
