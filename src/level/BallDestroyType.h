#pragma once

// State of the delayed detached-ball check: armed (Destroy), due (Wait), swept (None).
enum class BallDestroyType : int { None = 0, Wait = 1, Destroy = 2 };
