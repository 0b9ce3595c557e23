/*
 * Places a side wall from the board's width at start, then calls SetVelocity on a touching ball
 * whose activeVelocity is not yet set.
 */
#include "shooter/ColliderToTheSide.h"

#include "ball/ball.h"
#include "level/ObjectNames.h"
#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"

HEXPOP_COMPONENT(ColliderToTheSide);

void ColliderToTheSide::Start() {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) return;
    float width = 0;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) width = box->size().x * transform().lossyScale().x;
    engine::Vec3 p = transform().position();
    // The wall's centre: with map_width 5, box_width 0.5 and a wall 1 wide, 0.125 + 2.5 + 0.5 =
    // 3.125 from the middle.
    p.x = factor * (cb->box_width * 0.25f + cb->map_width * 0.5f + width * 0.5f);
    transform().SetPosition(p);
}

void ColliderToTheSide::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject();
    if (!o || o->name.find(ObjectName::Ball) == std::string::npos) return;
    ball* b = o->GetComponent<ball>();
    if (b && !b->activeVelocity) b->SetVelocity();
}
