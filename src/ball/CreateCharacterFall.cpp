// Stand-in until the freed characters land: a target carrier cut loose frees nobody.
#include "play/mainscript.h"

void mainscript::CreateCharacterFall(engine::Vec3 /*position*/) {}
