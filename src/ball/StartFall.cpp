/*
 * Takes a ball off the board and hands it to gravity. Its slot is freed first, the level mode then
 * decides what a target or key ball sets off, and last the object becomes a simulated body marked
 * as falling.
 */
#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

void ball::StartFall() {
    engine::GameObject& self = gameObject();
    if (Grid* g = grid.Get()) g->busy = nullptr;
    if (engine::Transform* search = self.transform().Find("Ball_Search"))
        engine::Destroy(&search->gameObject());
    SetEnabled(false);

    engine::Vec3 at = transform().position();
    if (LevelData::mode == ModeGame::Vertical && isTarget) {
        if (creatorBall* cb = creatorBall::Instance.Get()) cb->InstantiateTargetStar(at.x, at.y, at.z);
    } else if (LevelData::mode == ModeGame::Animals || LevelData::mode == ModeGame::Key) {
        // The target case wins: a ball that is a target and also holds a small key only starts
        // FlyToTarget.
        auto* kind = GetComponent<ColorBallScript>();
        if (isTarget)
            StartCoroutine(FlyToTarget());
        else if (kind && kind->SmallPandaKey)
            FreeSmallPandaKey();
    }
    // HandleContact acts only while this is set, so the falling ball neither stops at nor pops
    // what it touches.
    setTarget = false;
    transform().SetParent(nullptr);
    if (isSpiderBall && self.transform().Find("spider")) {
        auto* kind = GetComponent<ColorBallScript>();
        if (kind && kind->IsSpiderActive()) DestroySpider(&self);
    }

    // Off the board and under gravity; the ball factory removes it below the screen.
    self.SetLayer(13);
    self.tag = "Ball";
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = self.AddComponent<engine::Rigidbody2D>();
    body->SetSimulated(true);
    body->SetKinematic(false);
    engine::Vec2 v = body->velocity();
    // A whole-number sideways drift on top of the current speed: with v.x at 1, a draw of -2 gives
    // -1, and v.y is kept.
    int k = engine::Random::Range(-2, 2);
    body->SetVelocity({v.x + static_cast<float>(k), v.y});
    falling = true;
}
