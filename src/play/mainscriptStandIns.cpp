// What the game controller calls into that later work builds: each does nothing yet and carries
// the one stand-in marker, so that a search finds them all (docs/ARCHITECTURE.md, Files of the
// game).
#include "play/mainscript.h"

// Stand-in: a target carrier cut loose frees no character.
void mainscript::CreateCharacterFall(engine::Vec3 /*position*/) {}

// Stand-in: a broken combo sends no bug away.
void mainscript::DestroyBugs() {}
