#pragma once

class ball;

// The colour match of a ball that has just come to rest. Stand-in until matching and popping
// give the ball its own checkNearestColor(); the game controller calls it through here.
void checkNearestColor(ball& settled);
