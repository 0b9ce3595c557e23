/*
 * Takes a popped ball out of play: its sprite and collider go off, and the created list, its slot
 * and its same-tag neighbours let go of it. A chained ball keeps its place and its flag unchanged,
 * so DestroyCor clears isChainBall before a later pop can get through.
 */
#include <algorithm>

#include "ball/ball.h"
#include "creatures/EffectManager.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/creatorBall.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Ref;

void ball::SetDestroyed(bool v) {
    if (!v) {
        // Clearing only resets the flag; the collider, list entry and slot are not restored.
        destroyed = false;
        return;
    }
    GameObject& self = gameObject();
    // A chained ball stays on the board, shown. (The pop shows its growth on its own.)
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(isChainBall);
    if (isChainBall) return;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    auto* kind = GetComponent<ColorBallScript>();
    if (kind && kind->SmallPandaKey) FreeSmallPandaKey();
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        std::erase_if(cb->CreatedBalls, [this](const Ref<ball>& r) { return r.Get() == this; });
        for (const Ref<GameObject>& s : cb->squares) {
            GameObject* slot = s.Get();
            Grid* g = slot ? slot->GetComponent<Grid>() : nullptr;
            // Only a slot that still points at this ball is emptied, so another ball's slot is
            // left alone.
            if (g && g->busy.Get() == &self) g->busy = nullptr;
        }
    }
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* g = r.Get();
        if (!g || g == &self || g->tag != self.tag) continue;
        ball* gb = g->GetComponent<ball>();
        if (!gb) continue;
        if (gb->isChainBall) {
            // A same-coloured chained neighbour loses the link to this ball.
            engine::Transform* chain = g->transform().Find("chain");
            bool shown = chain && chain->gameObject().activeSelf();
            // Hiding the chain and lowering the count go together, so a hidden chain is not
            // counted down again. With a count of 1, a shown chain drops to 0 and bursts below.
            if (shown) {
                chain->gameObject().SetActive(false);
                gb->numberOfJoits -= 1;
            }
            if (gb->numberOfJoits == 0) {
                if (chain) chain->gameObject().SetActive(false);
                if (EffectManager* fx = EffectManager::instance.Get())
                    fx->ChainExplosion(g->transform().position() + engine::Vec3{0, 0, -20});
            }
        }
        std::erase_if(gb->nearBalls, [&self](const Ref<GameObject>& x) { return x.Get() == &self; });
        gb->countNEarBalls = static_cast<int>(gb->nearBalls.size());
    }
    destroyed = true;
}
