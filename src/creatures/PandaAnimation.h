#pragma once
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// The small panda (or small key) on a panda or key ball, on the ball's child "smallpanda". Its
// first child is the in-ball character, hidden until the level's reveal shows it; a panda ball
// whose character shows at its special check is a target.
class PandaAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> MySprite;
    // Pandas and keys that have left their balls in this level (the level builder resets it).
    static inline int freed = 0;

    void Start() override;
    // Reveals the character in its ball.
    void Anim();
    // Off the board: a dip, then a rise to the target display, turning; gone 1.1 s after it
    // starts. In an Animals level a freed character drops from where it left.
    void Fly();

private:
    engine::Sequence FlyCor();
    engine::SpriteRenderer* Sprite();
};
