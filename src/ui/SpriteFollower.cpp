/*
 * Copies this object's sprite to the follower's renderer on each Update, only when the two differ;
 * nothing happens while either renderer is absent.
 */
#include "ui/SpriteFollower.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(SpriteFollower);

void SpriteFollower::Start() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteFollower::Update() {
    engine::SpriteRenderer* own = spriteRenderer.Get();
    engine::SpriteRenderer* f = follower.Get();
    if (own && f && f->sprite != own->sprite) f->sprite = own->sprite;
}
