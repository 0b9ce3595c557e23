/*
 * Steps a sprite through a list of frame names in a coroutine, 0.02 seconds before each, then
 * destroys the object. With an empty list it is destroyed without waiting.
 */
#include "creatures/bombAnimation.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(bombAnimation);

void bombAnimation::Start() {
    Anim();
}

void bombAnimation::Anim() {
    StartCoroutine(Play());
}

engine::Sequence bombAnimation::Play() {
    MySprite = GetComponent<engine::SpriteRenderer>();
    for (const std::string& frame : bombAnimationSprite) {
        co_await engine::WaitForSeconds(0.02f);
        if (engine::SpriteRenderer* sr = MySprite.Get()) sr->sprite = frame;
    }
    engine::Destroy(&gameObject());
}
