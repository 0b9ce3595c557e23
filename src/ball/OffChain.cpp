/*
 * Bursts and hides a ball's chain, but leaves isChainBall to the caller; DestroyCor clears it
 * first.
 */
#include "ball/ball.h"
#include "creatures/EffectManager.h"

void ball::OffChain(engine::GameObject* chained) {
    if (!chained) return;
    if (EffectManager* fx = EffectManager::instance.Get())
        fx->ChainExplosion(chained->transform().position() + engine::Vec3{0, 0, -20});
    if (engine::Transform* chain = chained->transform().Find("chain")) chain->gameObject().SetActive(false);
}
