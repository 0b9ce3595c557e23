/*
 * After 0.6 seconds, clears isThunderV on the live balls listed in CreatedBalls at that moment.
 */
#include "ball/ball.h"
#include "level/creatorBall.h"

engine::Sequence ball::ResetThunderV() {
    co_await engine::WaitForSeconds(0.6f);
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        for (const engine::Ref<ball>& r : cb->CreatedBalls) {
            if (ball* b = r.Get()) b->isThunderV = false;
        }
    }
}
