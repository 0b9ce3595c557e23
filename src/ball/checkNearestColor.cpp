#include "ball/checkNearestColor.h"

#include "ball/ball.h"

void checkNearestColor(ball& settled) {
    // Nothing pops yet: the match, the pops and the combo come with matching and popping.
    (void)settled;
}
