#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// The spider sitting on a spider ball: it fidgets through its frames now and then, and breaks
// free of its web when its ball pops or falls. The ball turns it on when it becomes a spider ball.
class spideranimation : public engine::Component {
public:
    std::vector<std::string> AnimSprites;
    engine::Ref<engine::SpriteRenderer> MySprite;

    void Start() override;
    // The web bursts and the spider drops away, fading (the effects' pool plays it); the spider
    // leaves the ball at once.
    void DestroySpider();

    template <class B>
    static void Reflect(B& b) {
        b.Field("AnimSprites", &spideranimation::AnimSprites);
    }

private:
    engine::Sequence Idle();
};
