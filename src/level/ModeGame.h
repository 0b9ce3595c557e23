#pragma once

// Level mode, in the order the level file numbers them.
enum class ModeGame : int { Vertical = 0, Rounded = 1, Animals = 2, Key = 3 };
