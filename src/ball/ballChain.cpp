// Chained balls: a chained ball cannot pop; a landing ball of its colour breaks its chain, and
// the release spreads through the chained neighbours of that colour.
#include "ball/ball.h"
#include "creatures/EffectManager.h"
#include "level/ObjectNames.h"

using engine::GameObject;
using engine::Ref;

namespace {
// The chain's burst sits in front of the balls.
constexpr engine::Vec3 kChainBurstOffset{0, 0, -20};
constexpr float kChainSpreadDelay = 0.1f;
}  // namespace

engine::Sequence ball::CheckBallChain() {
    co_await engine::WaitForSeconds(kChainSpreadDelay);
    const std::string tag = gameObject().tag;
    for (const Ref<GameObject>& n : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* N = n.Get();
        ball* nb = N ? N->GetComponent<ball>() : nullptr;
        // Only a ball of the chain's own colour breaks it.
        if (!nb || nb == this || !nb->isChainBall || N->tag != tag) continue;
        nb->DestroyChain(N, false);
        OffChain(N);
        nb->isChainBall = false;
        nb->StartCoroutine(nb->CheckBallChain());
    }
}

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
        engine::Transform* chain = g->transform().Find(ObjectName::Chain);
        if (!chain || !chain->gameObject().activeSelf()) continue;
        chain->gameObject().SetActive(false);
        if (EffectManager* fx = EffectManager::instance.Get())
            fx->ChainExplosion(g->transform().position() + kChainBurstOffset);
    }
}

void ball::OffChain(engine::GameObject* chained) {
    if (!chained) return;
    if (EffectManager* fx = EffectManager::instance.Get())
        fx->ChainExplosion(chained->transform().position() + kChainBurstOffset);
    if (engine::Transform* chain = chained->transform().Find(ObjectName::Chain))
        chain->gameObject().SetActive(false);
}
