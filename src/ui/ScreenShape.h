#pragma once

// The screen's shape as the fitting components read it: height over width rounded to two
// decimals, halves to the even neighbour (1080 x 1920 is 1.78, 1125 x 2436 is 2.17).
namespace ScreenShape {

float Aspect();
float Aspect(int width, int height);

// The game's board spans the screen's width from the narrowest phone's shape (9:21, width over
// height) to a 3:4 tablet's. A wider screen, a landscape window on a desktop, gets the board of
// a 3:4 screen of its height, centred, with the backdrop beside it; a narrower one, a tall thin
// window, the board of a 9:21 screen, which the game camera then opens its height to show whole.
constexpr float kWidestBoard = 0.75f;
constexpr float kNarrowestBoard = 9.f / 21.f;
// The width in pixels, at the screen's height, that the board is laid out across: more than the
// screen's own on a screen narrower than 9:21.
float BoardWidth();

}  // namespace ScreenShape
