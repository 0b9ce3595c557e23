#pragma once

// The screen's shape as the fitting components read it: height over width rounded to two
// decimals, halves to the even neighbour (1080 x 1920 is 1.78, 1125 x 2436 is 2.17).
namespace ScreenShape {

float Aspect();
float Aspect(int width, int height);

// The game's board spans the screen's width up to a 3:4 tablet's shape (width over height); a
// wider screen, a landscape window on a desktop, gets the board of a 3:4 screen of its height,
// centred, with the backdrop beside it.
constexpr float kWidestBoard = 0.75f;
// The screen's width in pixels that the board is laid out across.
float BoardWidth();

}  // namespace ScreenShape
