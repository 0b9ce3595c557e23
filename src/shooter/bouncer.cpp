/*
 * Moves a ball between places with tweens. The hop to the launch box ends by sending "newBall" by
 * name, which sets the flag on the ball component of the same object. dropDown searches for a slot
 * and leaves the move to bounceTo, which acts according to the game's status.
 */
#include "shooter/bouncer.h"

#include "ball/ball.h"
#include "level/PhysicsLayer.h"
#include "level/creatorBall.h"
#include "platform/anim/Tween.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

HEXPOP_COMPONENT(bouncer);

void bouncer::Initialize() {
    startPosition = transform().position();
    if (mainscript* m = mainscript::Instance.Get()) {
        isPaused = m->isPaused;
        gameOverBorder = m->gameOverBorder;
    }
}

void bouncer::bounceToCatapult(engine::Vec3 target) {
    engine::Tween::MoveTo(&gameObject(), target, 0.3f, {.ease = "linear", .onComplete = "newBall"});
    // The tween has already started, so a later hop of the same ball still moves it and only skips
    // the colour check.
    if (changeRandomColor) return;
    // A next ball whose colour has left the board meanwhile takes one that is still there.
    creatorBall::GetColorsInGame();
    if (mainscript* m = mainscript::Instance.Get()) m->SetColorsForNewBall();
    changeRandomColor = true;
}

void bouncer::newBall() {
    if (ball* b = GetComponent<ball>()) b->newBall = true;
}

// In any state other than Playing and Win the ball stays where it is.
void bouncer::bounceTo(engine::Vec3 target) {
    GameState s = GamePlay::Status();
    if (s == GameState::Playing)
        engine::Tween::MoveTo(&gameObject(), target, 0.3f, {.ease = "linear"});
    else if (s == GameState::Win)
        engine::Tween::MoveTo(&gameObject(), target, 0.00001f, {.ease = "linear"});
}

void bouncer::dropDown() {
    engine::Vec3 here = transform().position();
    engine::Vec2 shifted = here.xy() - engine::Vec2{offset, 0};
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(here.xy(), 0.5f, Layer::Mask(Layer::Mesh))) {
        engine::Vec3 slot = c->gameObject().transform().position();
        // The height test rules out the ball's own slot and those beside it. With offset 0 and the
        // ball at (0, 0), a slot at (0.4, -0.7) is 0.81 away and fits. The first fit is taken, not
        // the nearest.
        if ((slot.xy() - shifted).Length() < 0.9f && slot.y < here.y - 0.1f) {
            bounceTo(slot);
            return;
        }
    }
}
