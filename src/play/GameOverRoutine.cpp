#include "play/mainscript.h"

// The out-of-moves check (a 0.7 s wait, then GameOver if the moves are still gone) comes with
// the game states, win and lose.
engine::Sequence mainscript::GameOverRoutine() {
    co_return;
}
