/*
 * Each activation starts a coroutine that steps through the sprites, holds the last one and
 * deactivates the object. Five sprites at the default times show for 5 x 0.08 + 0.2 = 0.6 s.
 */
#include "shooter/Shot.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(Shot);

void Shot::OnEnable() {
    StartCoroutine(Play());
}

engine::Sequence Shot::Play() {
    for (const std::string& frame : ShotAnim) {
        if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->sprite = frame;
        co_await engine::WaitForSeconds(frameTime);
    }
    co_await engine::WaitForSeconds(holdTime);
    gameObject().SetActive(false);
}
