#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/creatorBall.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider2D.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

engine::Sequence ball::DestroyCor(Ref<ball> by, std::vector<Ref<GameObject>> b, float speed) {
    // `b` is this sequence's own copy: later changes to the caller's list do not reach it.
    const size_t entries = b.size();
    engine::Vec3 at = by ? by->transform().position() : engine::Vec3{};
    int s = 0;
    int r = 0;
    for (const Ref<GameObject>& entry : b) {
        GameObject* E = entry.Get();
        if (!E) {
            co_await engine::WaitForSeconds(speed);
            continue;
        }
        ball* D = by.Get();
        if (D) at = D->transform().position();
        ball* eb = E->GetComponent<ball>();
        // The chain breaks need a ball to act: the popping one, or this entry once it is gone.
        ball* actor = D ? D : eb;
        if (E->name.starts_with("ball")) {
            if (eb && eb->isChainBall) {
                // A chained ball in a match is only unchained; it stays on the board.
                eb->isChainBall = false;
                if (actor) actor->OffChain(E);
            } else {
                E->SetLayer(0);
                if (eb) eb->growUp();
                if (D) {
                    if (auto* c = D->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
                }
                if (eb) eb->SetDestroyed(true);
            }
        }
        if (eb && eb->isSpiderBall) {
            auto* kind = E->GetComponent<ColorBallScript>();
            if (kind && kind->IsSpiderActive()) DestroySpider(E);
        }
        // 10 for the first ball, 20 more for the second, 30 more for the third...
        if (s >= 4) {
            r += 10;
            s += r;
        }
        s += 10;
        if (entries >= 11 && engine::Random::Range(0, 10) >= 6) {
            mainscript* m = mainscript::Instance.Get();
            if (GameObject* praise = m ? m->PerfectObject() : nullptr) praise->SetActive(true);
        }
        if (actor) actor->DestroyChain(E, false);
    }
    if (mainscript* m = mainscript::Instance.Get()) m->PopupScore(s, at);
    ball* D = by.Get();
    if (D && (D->fireBall || D->gameObject().tag == "fire")) {
        if (creatorBall* cb = creatorBall::Instance.Get())
            std::erase_if(cb->CreatedBalls, [D](const Ref<ball>& x) { return x.Get() == D; });
    }
}
