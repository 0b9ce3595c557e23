#pragma once

// The screen's shape as the fitting components read it: height over width rounded to two
// decimals, halves to the even neighbour (1080 x 1920 is 1.78, 1125 x 2436 is 2.17).
namespace ScreenShape {

float Aspect();
float Aspect(int width, int height);

}  // namespace ScreenShape
