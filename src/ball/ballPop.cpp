// Popping: one ball or a matched list, the burst, and leaving the board.
#include <algorithm>

#include "ball/ball.h"
#include "creatures/EffectManager.h"
#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {
// Four pops in ten of a big group earn the praise; a look, so it draws from the looks stream.
bool Praise() {
    engine::Random::LooksScope looks;
    return engine::Random::Range(0, 10) >= 6;
}
}  // namespace

void ball::DestroySingle(engine::GameObject* obj, float /*speed*/) {
    if (!obj) return;
    ball* ob = obj->GetComponent<ball>();
    // A ball already popping is not popped (nor scored) twice.
    if (!ob || ob->destroyed) return;
    if (obj->name.starts_with(ObjectName::Ball) && !isChainBall) obj->SetLayer(Layer::Default);
    if (ob->isSpiderBall) {
        auto* kind = obj->GetComponent<ColorBallScript>();
        if (kind && kind->IsSpiderActive()) DestroySpider(obj);
    }
    ob->StartCoroutine(ob->explode());
    ob->SetDestroyed(true);
    if (mainscript* m = mainscript::Instance.Get()) m->PopupScore(10, transform().position());
}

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
        if (E->name.starts_with(ObjectName::Ball)) {
            if (eb && eb->isChainBall) {
                // A chained ball in a match is only unchained; it stays on the board.
                eb->isChainBall = false;
                if (actor) actor->OffChain(E);
            } else {
                E->SetLayer(Layer::Default);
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
        if (entries >= 11 && Praise()) {
            mainscript* m = mainscript::Instance.Get();
            if (GameObject* praise = m ? m->PerfectObject() : nullptr) praise->SetActive(true);
        }
        if (actor) actor->DestroyChain(E, false);
    }
    if (mainscript* m = mainscript::Instance.Get()) m->PopupScore(s, at);
    ball* D = by.Get();
    if (D && (D->fireBall || D->gameObject().tag == Tag::Fire)) {
        if (creatorBall* cb = creatorBall::Instance.Get())
            std::erase_if(cb->CreatedBalls, [D](const Ref<BoardBall>& x) { return x.Get() == D; });
    }
}

void ball::SetDestroyed(bool v) {
    if (!v) {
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
        std::erase_if(cb->CreatedBalls, [this](const Ref<BoardBall>& r) { return r.Get() == this; });
        for (const Ref<GameObject>& s : cb->squares) {
            GameObject* slot = s.Get();
            Grid* g = slot ? slot->GetComponent<Grid>() : nullptr;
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
            engine::Transform* chain = g->transform().Find(ObjectName::Chain);
            bool shown = chain && chain->gameObject().activeSelf();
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
        gb->Unlink(self);
    }
    destroyed = true;
}

namespace {

// The burst takes the colour of the ball it replaces (a little lighter than the ball's body,
// so that it reads against the board).
engine::Color BurstColour(BallColor c) {
    switch (c) {
        case BallColor::blue:
            return engine::Color::FromRGBA8(0x5c, 0xaa, 0xff);
        case BallColor::green:
            return engine::Color::FromRGBA8(0x74, 0xe0, 0x62);
        case BallColor::red:
            return engine::Color::FromRGBA8(0xf0, 0x4a, 0x4f);
        case BallColor::violet:
            return engine::Color::FromRGBA8(0x9a, 0x6c, 0xe8);
        case BallColor::yellow:
            return engine::Color::FromRGBA8(0xff, 0xe2, 0x5a);
        case BallColor::fire:
            return engine::Color::FromRGBA8(0xff, 0x8a, 0x2a);
        case BallColor::thunder:
            return engine::Color::FromRGBA8(0x8f, 0xd8, 0xff);
        case BallColor::water:
            return engine::Color::FromRGBA8(0x7f, 0xe8, 0xe8);
        case BallColor::stone:
            return engine::Color::FromRGBA8(0xa8, 0xa8, 0xa8);
        default:
            return engine::Color::FromRGBA8(0xf2, 0xf6, 0xff);
    }
}

}  // namespace

void ball::growUp() {
    StartCoroutine(explode());
}

engine::Sequence ball::explode() {
    GameObject& self = gameObject();
    if (GameObject* search = boxSearch.Get()) engine::Destroy(search);
    if (Grid* g = grid.Get()) g->busy = nullptr;
    mainscript* m = mainscript::Instance.Get();
    if (ballSpecial() && !isAddTarget && m) {
        engine::Log::Debug("Add In Ball {}", self.name);
        m->TargetCounter += 1;
        isAddTarget = true;
        if (TextObject* t = TextManager::Find(TextName::Target)) t->UpdateInfor(m->TargetProgressText());
    }
    if (creatorBall* cb = creatorBall::Instance.Get()) cb->CheckDestroyBall();
    if (isChainBall) co_return;

    if (creatorBall* cb = creatorBall::Instance.Get())
        std::erase_if(cb->CreatedBalls, [this](const engine::Ref<BoardBall>& r) { return r.Get() == this; });
    Vec3 s0 = transform().localScale();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    const auto* sr0 = GetComponent<engine::SpriteRenderer>();
    const engine::Color c0 = sr0 ? sr0->color : engine::Color::White();
    if (!isPaused) {
        // The ball swells to 1.2 times its size and pales, then bursts.
        float start = engine::Time::time();
        float t = 0;
        do {
            co_await engine::WaitEndOfFrame();
            t = std::clamp((engine::Time::time() - start) * 10.f, 0.f, 1.f);
            transform().SetLocalScale(s0 + (s0 * 1.2f - s0) * t);
            if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
                sr->SetEnabled(true);
                sr->color = {c0.r, c0.g, c0.b, c0.a * (1.f - 0.45f * t)};
            }
        } while (engine::Time::time() - start < 0.1f);
    }
    // The burst replaces the ball and whatever it carried.
    for (auto* r : self.GetComponentsInChildren<engine::SpriteRenderer>()) r->SetEnabled(false);
    Vec3 at = transform().position();
    if (EffectManager* fx = EffectManager::instance.Get()) {
        auto* kind = GetComponent<ColorBallScript>();
        fx->BubbleExplosion(at + Vec3{0, 0, -20}, BurstColour(kind ? kind->mainColor : BallColor::none));
    }
    m = mainscript::Instance.Get();
    creatorBall* cb = creatorBall::Instance.Get();
    if (LevelData::mode == ModeGame::Vertical && isTarget && cb) cb->InstantiateTargetStar(at.x, at.y, at.z);
    if (isThunderV) {
        if (cb) cb->ShowLightVEffect(at);
        // On the controller: this ball is gone long before the marks are reset.
        if (m) m->StartCoroutine(ResetThunderV());
    }
    co_await engine::WaitForSeconds(0.1f);

    if (BallMeshRegister* factory = BallMeshRegister::instance.Get()) factory->DestroyBall(this);
    if (fireBall) {
        if (mainscript* controller = mainscript::Instance.Get()) controller->boostType = BoostType::None;
    }
    engine::Log::Debug("Destroy");
    engine::Destroy(&self);
}

engine::Sequence ball::ResetThunderV() {
    co_await engine::WaitForSeconds(0.6f);
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        for (const engine::Ref<BoardBall>& r : cb->CreatedBalls) {
            if (ball* b = ball::Of(r)) b->isThunderV = false;
        }
    }
}
