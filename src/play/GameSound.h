#pragma once

// The game's fixed sound effects by number (0 click … 18 coins dropping). Until the scene's sound
// player exists they play on the main camera's own source; without one they are silent.
class GameSound {
public:
    static constexpr int kCount = 19;
    // The clip under data/sounds for effect `index`, or nullptr outside 0..18.
    static const char* ClipOf(int index);
    static void PlayOneShotSound(int index);
    // Swish 0 when a window opens, 1 when it closes.
    static void PlayOneShotSwish(int index);
};
