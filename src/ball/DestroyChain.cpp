/*
 * Hides the spent chains around a given ball, with a burst for each, when the neighbour shares the
 * tag of the ball this is called on. DestroyCor calls it for each live entry of a match.
 */
#include "ball/ball.h"
#include "creatures/EffectManager.h"

void ball::DestroyChain(engine::GameObject* obj, bool /*isBoost*/) {
    ball* ob = obj ? obj->GetComponent<ball>() : nullptr;
    if (!ob) return;
    const std::string& tag = gameObject().tag;
    for (const engine::Ref<engine::GameObject>& r :
         std::vector<engine::Ref<engine::GameObject>>(ob->nearBalls)) {
        engine::GameObject* g = r.Get();
        if (!g || g == &gameObject() || g->tag != tag) continue;
        ball* gb = g->GetComponent<ball>();
        if (!gb || !gb->isChainBall || gb->numberOfJoits != 0) continue;
        // A spent chain: hidden with its burst; the ball stays chained until it is reached.
        engine::Transform* chain = g->transform().Find("chain");
        // A chain already hidden, by SetDestroyed for example, gets no second burst here.
        if (!chain || !chain->gameObject().activeSelf()) continue;
        chain->gameObject().SetActive(false);
        if (EffectManager* fx = EffectManager::instance.Get())
            fx->ChainExplosion(g->transform().position() + engine::Vec3{0, 0, -20});
    }
}
