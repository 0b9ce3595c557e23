#pragma once

namespace engine {

// Force: applied over the next step (newtons). Impulse: changes the velocity at once (N·s).
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
