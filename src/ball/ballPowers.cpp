// Special balls on the board: fire, both thunders, plus-three and spiders. Every blast lists its
// balls and pops them through destroy(); they differ in the list, the pause at empty entries and
// whether spiders are spared.
#include <algorithm>

#include "ball/ball.h"
#include "creatures/EffectManager.h"
#include "creatures/ThunderParticleMove.h"
#include "creatures/spideranimation.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/ObjectNames.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

using List = std::vector<Ref<GameObject>>;

// Pauses at the empty entries of each blast's list.
constexpr float kFireSpeed = 0.001f;
constexpr float kThunderHSpeed = 0.01f;
// DestroyCor waits this long at an empty entry and not at a filled one, so a gap delays whatever
// is listed after it: three empty entries ahead of a ball hold its pop back by 0.45 s.
constexpr float kThunderVSpeed = 0.15f;
// Half the height of a horizontal thunder's band.
constexpr float kThunderBand = 0.2f;
// The vertical thunder's reach in slots, and its climb: the column of candidate slots reaches
// 16.52 units up and 0.5 to either side; each step looks half a slot to one side and up to
// three units up, and an empty step moves on by one slot (0.585).
constexpr int kThunderVSteps = 12;
// Multiplied by the firing ball's scale.x even though it is a height; the half width below is used
// unscaled.
constexpr float kThunderVReach = 16.52f;
constexpr float kThunderVHalfWidth = 0.5f;
constexpr float kThunderVStepHeight = 3;
constexpr float kSlotStep = 0.585f;
constexpr float kThunderVFirstPause = 0.02f;
// Plus markers by a touching shot and by a blast.
constexpr int kPlusMarkers = 3;
constexpr float kPlusTouchPause = 0.1f;
constexpr float kPlusBlastPause = 0.2f;

bool Listed(const List& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

// Drops null as well as duplicates, so an intended pause has to be put into the list with
// emplace_back(nullptr) directly.
void AddNew(List& list, GameObject* o) {
    if (o && !Listed(list, o)) list.emplace_back(o);
}

// A fire ball's neighbours that a blast may take, itself included.
void AddFireNeighbourhood(List& list, const ball& fire) {
    for (const Ref<GameObject>& r : fire.nearBalls) {
        GameObject* g = r.Get();
        if (g && !Tag::IsProtected(g->tag)) AddNew(list, g);
    }
}

void RaiseCombo() {
    if (mainscript* m = mainscript::Instance.Get()) m->SetComboCount(m->ComboCount() + 1);
}

void ArmDetachCheck() {
    if (creatorBall* cb = creatorBall::Instance.Get()) cb->CheckDestroyBall();
}

void PlusMarker(Vec3 at) {
    creatorBall* builder = creatorBall::Instance.Get();
    if (!builder || builder->plusBall.empty()) return;
    if (GameObject* marker = engine::Instantiate(builder->plusBall, at, engine::Quat::Identity()))
        marker->SendMessage("PlayAnim");
}

void DropWheel(GameObject& plus) {
    if (engine::Transform* wheel = plus.transform().Find(ObjectName::RotateWheel))
        engine::Destroy(&wheel->gameObject());
}

}  // namespace

// Starts the sequence on the controller so that it does not depend on a ball that may be popped
// while the sequence waits. The fallback runs it when the controller is missing or inactive, the
// same choice destroy() makes.
void ball::RunOnController(engine::Component& fallback, engine::Sequence s) {
    engine::Component* owner = mainscript::Instance.Get();
    if (!owner || !owner->gameObject().activeInHierarchy()) owner = &fallback;
    owner->StartCoroutine(std::move(s));
}

// --- fire -----------------------------------------------------------------------------------

void ball::DestroyGridFireBall() {
    List list;
    // Walks a copy, so a change to nearBalls caused by the calls in the loop cannot invalidate the
    // iteration.
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* n = r.Get();
        if (!n || Listed(list, n) || Tag::IsProtected(n->tag)) continue;
        ball* nb = n->GetComponent<ball>();
        if (nb && nb->ShowsBoost(ball::Booster::ThunderH)) {
            // A horizontal thunder booster beside the fire sweeps its row instead of popping.
            StartThunderParticle(n->transform().position().y);
            // The row already contains the booster, because GetGridThunderBall adds its own ball
            // at the end; that is why the loop can continue without listing n.
            for (const Ref<GameObject>& t : nb->GetGridThunderBall()) AddNew(list, t.Get());
            continue;
        }
        // DestroyPlus3 drops the wheel and spawns the markers but does not pop the ball, so the
        // ball still has to go into the list.
        if (n->tag == Tag::Plus3) RunOnController(*this, DestroyPlus3(n));
        list.emplace_back(n);
    }
    RaiseCombo();
    // Passing true skips the part of destroy() that spares spiders and their neighbours, so they
    // are popped with the rest.
    destroy(std::move(list), kFireSpeed, true);
    ArmDetachCheck();
}

// --- horizontal thunder ---------------------------------------------------------------------

std::vector<Ref<GameObject>> ball::GetGridThunderBall() {
    // Collects the balls level with this one. It pops nothing itself, but it does start the
    // markers of a plus-three ball it lists, so calling it is not free of side effects.
    List list;
    const float y0 = transform().position().y;
    creatorBall* cb = creatorBall::Instance.Get();
    if (cb) {
        for (const Ref<BoardBall>& r : std::vector<Ref<BoardBall>>(cb->CreatedBalls)) {
            ball* b = ball::Of(r);
            if (!b) continue;
            GameObject* g = &b->gameObject();
            if (Listed(list, g) || Tag::IsProtected(g->tag)) continue;
            float y = g->transform().position().y;
            // Both edges are exclusive. With y0 = 3, balls at 2.9 and 3.1 are taken and one at 3.3
            // is not.
            if (y <= y0 - kThunderBand || y >= y0 + kThunderBand) continue;
            // A fire ball in the band contributes its unprotected neighbours, and these are not
            // tested against the band, so the list can reach into adjacent rows.
            if (g->tag == Tag::Fire) {
                AddFireNeighbourhood(list, *b);
                continue;
            }
            if (g->tag == Tag::Plus3) RunOnController(*this, DestroyPlus3(g));
            list.emplace_back(g);
        }
    }
    // Added even when there is no board builder or the loop passed this ball over, so the returned
    // list holds at least this ball.
    AddNew(list, &gameObject());
    return list;
}

void ball::DestroyGridThunderBall() {
    List list = GetGridThunderBall();
    RaiseCombo();
    destroy(std::move(list), kThunderHSpeed, true);
}

// --- vertical thunder -----------------------------------------------------------------------

std::vector<Ref<GameObject>> ball::GetThunderVList() {
    // Builds the path in two stages: first the candidate slots in a column above the ball, then a
    // zigzag climb through them that turns each step into entries. The order of entries is the
    // order of popping, and an empty entry stands for a pause.
    const Vec3 p0 = transform().position();
    const Vec3 scale = transform().localScale();
    std::vector<GameObject*> slots;
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        for (const Ref<GameObject>& r : cb->squares) {
            GameObject* s = r.Get();
            if (!s) continue;
            Vec3 q = s->transform().position();
            if (q.y > p0.y && q.y < p0.y + scale.x * kThunderVReach && q.x > p0.x - kThunderVHalfWidth &&
                q.x < p0.x + kThunderVHalfWidth)
                slots.push_back(s);
        }
    }
    // Lowest slot first, so the find_if below returns the nearest one above the current point;
    // slots of equal height keep their order in squares.
    std::stable_sort(slots.begin(), slots.end(), [](const GameObject* a, const GameObject* b) {
        return a->transform().position().y < b->transform().position().y;
    });

    List list;
    float bx = p0.x;
    float by = p0.y;
    float a = 1;
    for (int step = 0; step < kThunderVSteps; ++step) {
        // The sign of a picks the side. From bx = 0 a step with a = 1 looks between 0 and 0.5, and
        // one with a = -1 between -0.5 and 0. The strict comparison with by keeps the slot just
        // visited from being found again.
        const float xLo = a > 0 ? bx : bx - kThunderVHalfWidth;
        const float xHi = a > 0 ? bx + kThunderVHalfWidth : bx;
        const float yHi = by + scale.y * kThunderVStepHeight;
        auto inside = std::find_if(slots.begin(), slots.end(), [&](const GameObject* s) {
            Vec3 q = s->transform().position();
            return q.x > xLo && q.x < xHi && q.y > by && q.y < yHi;
        });
        // No slot on this side: record a pause and move on diagonally. At scale 1, a step from (0,
        // 0) with a = 1 goes to (0.585, 0.585), and the next one searches x from 0.085 to 0.585.
        if (inside == slots.end()) {
            list.emplace_back(nullptr);
            bx += scale.x * kSlotStep * a;
            by += scale.y * kSlotStep;
        } else {
            GameObject* slot = *inside;
            Grid* g = slot->GetComponent<Grid>();
            GameObject* B = g ? g->Busy() : nullptr;
            // An unoccupied slot gives a pause too, but unlike a missing slot it still becomes the
            // next starting point below.
            if (!B) {
                list.emplace_back(nullptr);
            } else if (Tag::IsProtected(B->tag)) {
                engine::Log::Debug("Add Null");
                list.emplace_back(nullptr);
            } else {
                ball* bb = B->GetComponent<ball>();
                if (bb && bb->ShowsBoost(ball::Booster::ThunderH)) {
                    StartThunderParticle(B->transform().position().y);
                    for (const Ref<GameObject>& t : bb->GetGridThunderBall()) AddNew(list, t.Get());
                } else if (B->tag == Tag::Fire && bb) {
                    AddFireNeighbourhood(list, *bb);
                } else if (B->tag == Tag::Plus3) {
                    RunOnController(*this, DestroyPlus3(B));
                }
                // Does nothing for a horizontal booster, whose row already includes it; for a fire
                // ball it makes sure the ball itself is listed, not just its neighbours.
                AddNew(list, B);
            }
            Vec3 q = slot->transform().position();
            bx = q.x;
            by = q.y;
        }
        a = -a;
    }
    return list;
}

// The marks are set before the pops because explode() reads isThunderV to show the light effect
// and to start ResetThunderV, which clears the mark on the board's balls 0.6 s later.
engine::Sequence ball::ThunderVBall() {
    List b = GetThunderVList();
    for (const Ref<GameObject>& r : b) {
        if (ball* e = r ? r->GetComponent<ball>() : nullptr) e->isThunderV = true;
    }
    co_await engine::WaitForSeconds(kThunderVFirstPause);
    // Passing false spares spiders and the balls next to them. Their entries become empty, so each
    // of them also adds a 0.15 s pause.
    destroy(std::move(b), kThunderVSpeed, false);
    // The climb looks strictly above this ball, so it is popped separately. If a row or a fire
    // neighbourhood brought it into the list and it has already popped, DestroySingle returns
    // without scoring it again.
    DestroySingle(&gameObject());
    ArmDetachCheck();
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
}

// --- plus-three -----------------------------------------------------------------------------

engine::Sequence ball::Create3Ball(Ref<GameObject> other) {
    GameObject* o = other.Get();
    if (!o) co_return;
    // The position is taken before the pop, since the markers outlast the ball: they appear 0.1,
    // 0.2 and 0.3 s after it, while explode() destroys the ball after about 0.2 s.
    const Vec3 q = o->transform().position();
    DropWheel(*o);
    DestroySingle(o);
    co_await engine::WaitForSeconds(kPlusTouchPause);
    for (int i = 0; i < kPlusMarkers; ++i) {
        PlusMarker(q);
        co_await engine::WaitForSeconds(kPlusTouchPause);
    }
}

engine::Sequence ball::DestroyPlus3(Ref<GameObject> obj) {
    GameObject* o = obj.Get();
    if (!o) co_return;
    const Vec3 q = o->transform().position();
    DropWheel(*o);
    for (int i = 0; i < kPlusMarkers; ++i) {
        PlusMarker(q);
        co_await engine::WaitForSeconds(kPlusBlastPause);
    }
}

// --- the thunder sweep ----------------------------------------------------------------------

void ball::StartThunderParticle(float y) {
    ThunderParticleMove* sweep = ThunderParticleMove::instance.Get();
    if (!sweep) {
        // Not woken yet (it wakes hidden): found by its name.
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            if (o->name != ObjectName::ThunderParticle || o->IsBeingDestroyed()) continue;
            sweep = o->GetComponent<ThunderParticleMove>();
            // An object with the right name but without the component does not end the search.
            if (sweep) break;
        }
    }
    if (sweep) sweep->StartMove(y);
}

// --- spiders --------------------------------------------------------------------------------

engine::SpriteRenderer* ball::SpiderLook(const GameObject& spiderBall) {
    // Returns the renderer that currently shows a spider, or null. When the ball has its own
    // spider child, that child alone decides; the small panda slot is not tried as a second
    // choice.
    if (engine::Transform* own = spiderBall.transform().Find(ObjectName::SpiderChild)) {
        auto* sr = own->gameObject().GetComponent<engine::SpriteRenderer>();
        return sr && sr->enabled() ? sr : nullptr;
    }
    auto* kind = spiderBall.GetComponent<ColorBallScript>();
    engine::Transform* small = spiderBall.transform().Find(ObjectName::SmallPanda);
    auto* sr = small ? small->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!kind || !sr || !sr->enabled() || sr->sprite.empty()) return nullptr;
    // A fidgeting spider shows one of its frames.
    auto* spider = small->gameObject().GetComponent<spideranimation>();
    // The slot can hold another picture, so its sprite must be the spider's unless a running
    // spideranimation accounts for a different frame.
    if (sr->sprite != kind->smallspider && !(spider && spider->enabled())) return nullptr;
    return sr;
}

void ball::DestroySpider(GameObject* spiderBall) {
    engine::SpriteRenderer* look = spiderBall ? SpiderLook(*spiderBall) : nullptr;
    // Also ends a repeated call: once the renderer has been switched off below, SpiderLook finds
    // no spider on this ball.
    if (!look) return;
    // A running animation takes over the departure itself, so the break-free effect below is not
    // started as well.
    if (auto* spider = look->gameObject().GetComponent<spideranimation>(); spider && spider->enabled()) {
        spider->DestroySpider();
        return;
    }
    // The spider leaves the ball: the effect shows it from here on.
    look->SetEnabled(false);
    if (EffectManager* fx = EffectManager::instance.Get())
        fx->SpiderBreakFree(spiderBall->transform().position() + Vec3{0, 0, -20}, look->sprite);
}

void ball::SpiderBallCheck() {
    // Reached from checkNearestColor when the landing made no match of three. The active spiders
    // are gathered first, so the silvering below cannot alter which of them count.
    std::vector<ball*> spiders;
    for (const Ref<GameObject>& r : nearBalls) {
        GameObject* n = r.Get();
        ball* nb = n ? n->GetComponent<ball>() : nullptr;
        auto* kind = n ? n->GetComponent<ColorBallScript>() : nullptr;
        if (nb && nb->isSpiderBall && kind && kind->IsSpiderActive()) spiders.push_back(nb);
    }
    if (spiders.empty() || ballSpecial()) return;
    for (ball* spider : spiders) {
        // The colour check may run before the landing has linked this ball into the spider's
        // list; it touches the spider all the same.
        std::vector<Ref<GameObject>> around(spider->nearBalls);
        if (!findInArray(around, &gameObject())) around.emplace_back(&gameObject());
        for (const Ref<GameObject>& r : around) {
            GameObject* g = r.Get();
            ball* gb = g ? g->GetComponent<ball>() : nullptr;
            auto* kind = g ? g->GetComponent<ColorBallScript>() : nullptr;
            // Special balls and balls that carry an active spider keep their look; the others
            // around the spider, the landed ball included, turn silver.
            if (!gb || !kind || gb->ballSpecial() || kind->IsSpiderActive()) continue;
            kind->SetSilver();
        }
    }
}
