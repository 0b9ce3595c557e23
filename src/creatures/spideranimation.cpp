/*
 * Plays a sprite's frames in rounds with a random rest between them, until DestroySpider stops the
 * loop, hides the sprite and hands its place and current frame to the effects.
 */
#include "creatures/spideranimation.h"

#include "creatures/EffectManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(spideranimation);

void spideranimation::Start() {
    MySprite = GetComponent<engine::SpriteRenderer>();
    StartCoroutine(Idle());
}

engine::Sequence spideranimation::Idle() {
    co_await engine::WaitForSeconds(1.5f);
    for (;;) {
        for (const std::string& frame : AnimSprites) {
            if (engine::SpriteRenderer* sr = MySprite.Get()) sr->sprite = frame;
            co_await engine::WaitForSeconds(0.05f);
        }
        float rest = 0;
        {
            engine::Random::CreaturesScope creatures;
            rest = engine::Random::Range(0.1f, 4.0f);
        }
        // This wait also keeps the endless loop from spinning when there are no frames.
        co_await engine::WaitForSeconds(rest);
    }
}

void spideranimation::DestroySpider() {
    StopAllCoroutines();
    engine::SpriteRenderer* sr = GetComponent<engine::SpriteRenderer>();
    // A hidden renderer marks a spider that has already left, so a second call starts no second
    // effect.
    if (!sr || !sr->enabled()) return;
    sr->SetEnabled(false);
    SetEnabled(false);
    if (EffectManager* fx = EffectManager::instance.Get())
        fx->SpiderBreakFree(transform().position() + engine::Vec3{0, 0, -20}, sr->sprite);
}
