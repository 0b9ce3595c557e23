// Leaving the board without a pop: the detachment walks, the fall, the flight to the target
// display, a freed small key or panda, and the win toss of the balls left in the launcher.
#include <algorithm>

#include "ball/ball.h"
#include "creatures/PandaAnimation.h"
#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

namespace {
// An emptied Ref yields null and would match a null b, so both callers rule out null before
// asking.
bool Lists(const std::vector<Ref<ball>>& list, const ball* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<ball>& r) { return r.Get() == b; });
}
}  // namespace

// Walks outward from this ball through touching balls and gathers them in the controller's
// connectedBalls, which is both the result and the record of visited balls. The list is not
// cleared here, so balls already in it are not walked again. This ball does not add itself, but a
// neighbour reaching back to it does.
void ball::connectNearTopBalls() {
    mainscript* m = mainscript::Instance.Get();
    if (!m) return;
    float radius = BallMeshRegister::instance ? BallMeshRegister::instance->GetRadiusSearch() : 0.38f;
    // Physical contact on the board layer: balls popping (layer 0) or falling (13) hold nothing.
    auto hits =
        engine::Physics2D::OverlapCircleAll(transform().position().xy(), radius, Layer::Mask(Layer::Ball));
    std::vector<Ref<GameObject>> found;
    for (engine::Collider2D* c : hits) found.emplace_back(&c->gameObject());
    for (const Ref<GameObject>& r : found) {
        GameObject* o = r.Get();
        if (!o || o == &gameObject()) continue;
        ball* C = o->GetComponent<ball>();
        if (!C || Lists(m->connectedBalls, C)) continue;
        // Listed before the recursion: otherwise two touching balls would call each other without
        // end.
        m->connectedBalls.emplace_back(C);
        C->connectNearTopBalls();
        C->connectTopBalls = true;
    }
}

void ball::GetConnectedBalls() {
    mainscript* m = mainscript::Instance.Get();
    if (!m) return;
    connectNearBalls();
    // The loop needs a copy, because the recursion can come back to this ball: A lists B, B finds
    // A not yet listed and calls it again, and that call clears and refills A's nearBalls while
    // the outer loop is still running.
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* o = r.Get();
        if (!o || o == &gameObject()) continue;
        ball* C = o->GetComponent<ball>();
        if (!C || Lists(m->connectedBalls, C)) continue;
        m->connectedBalls.emplace_back(C);
        C->GetConnectedBalls();
    }
}

void ball::StartFall() {
    engine::GameObject& self = gameObject();
    // A slot whose busy is null counts as free when the next landing ball chooses its place.
    if (Grid* g = grid.Get()) g->busy = nullptr;
    if (engine::Transform* search = self.transform().Find(ObjectName::BallSearch))
        engine::Destroy(&search->gameObject());
    SetEnabled(false);

    engine::Vec3 at = transform().position();
    if (LevelData::mode == ModeGame::Vertical && isTarget) {
        if (creatorBall* cb = creatorBall::Instance.Get()) cb->InstantiateTargetStar(at.x, at.y, at.z);
    } else if (LevelData::mode == ModeGame::Animals || LevelData::mode == ModeGame::Key) {
        auto* kind = GetComponent<ColorBallScript>();
        if (isTarget)
            StartCoroutine(FlyToTarget());
        else if (kind && kind->SmallPandaKey)
            FreeSmallPandaKey();
    }
    setTarget = false;
    transform().SetParent(nullptr);
    if (isSpiderBall && SpiderLook(self)) {
        auto* kind = GetComponent<ColorBallScript>();
        if (kind && kind->IsSpiderActive()) DestroySpider(&self);
    }

    // Off the board and under gravity; the ball factory removes it below the screen.
    self.SetLayer(Layer::FallingBall);
    self.tag = Tag::Ball;
    // The landing ends by switching this collider off, so a ball that was shot onto the board
    // needs it back.
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    auto* body = GetComponent<engine::Rigidbody2D>();
    // TakeSlot destroys the body of a landed ball, so a fresh one may be needed for the fall.
    if (!body) body = self.AddComponent<engine::Rigidbody2D>();
    body->SetSimulated(true);
    body->SetKinematic(false);
    engine::Vec2 v = body->velocity();
    int k = engine::Random::Range(-2, 2);
    // The random whole number only shifts the sideways speed, so neighbours falling together can
    // spread: with k at 1, a velocity of (0, -1) becomes (1, -1).
    body->SetVelocity({v.x + static_cast<float>(k), v.y});
    // A wobble still running checks this flag each frame and quits; without it, the wobble would
    // go on writing local positions over the fall.
    falling = true;
}

void ball::FreeSmallPandaKey() {
    auto* kind = GetComponent<ColorBallScript>();
    // Cleared before the search, so the flag is down even when no panda is found and the method
    // only logs.
    if (kind) kind->SmallPandaKey = false;
    PandaAnimation* panda = gameObject().GetComponentInChildren<PandaAnimation>(true);
    if (!panda) {
        engine::Log::Debug("{}", gameObject().name);
        return;
    }
    // Off the ball, so that it outlives it.
    panda->transform().SetParent(nullptr);
    // The swap is made only if the child shows the small key; with another sprite it flies off as
    // it looks.
    if (auto* sr = panda->GetComponent<engine::SpriteRenderer>(); sr && kind && sr->sprite == kind->smallKey)
        sr->sprite = kind->smallKeyAnimation;
    panda->Fly();
}

void ball::Fly() {
    StartCoroutine(FlyToTarget());
}

engine::Sequence ball::FlyToTarget() {
    engine::GameObject& self = gameObject();
    mainscript* m = mainscript::Instance.Get();
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
        // Over the interface while the target display still counts up.
        if (m && m->TargetCounter < m->TotalTargets) sr->sortingLayerName = SortingLayer::UILayer;
        // What it carries (a panda, a key) flies on; a plain ball keeps its own look so that
        // the flight shows.
        bool carries = false;
        for (auto* r : self.GetComponentsInChildren<engine::SpriteRenderer>()) {
            carries = carries || (r != sr && !r->sprite.empty());
        }
        if (carries) sr->sprite.clear();
    }
    // Off the board, which may be gliding meanwhile: the display stays where it is.
    transform().SetParent(nullptr);
    engine::Vec3 from = transform().position();
    // The path is keyed by seconds since the start: x reaches 2.3 at 0.5, while y first dips by
    // one unit until 0.2 and then climbs to 6 at 0.5. From a start at (0, 1), the ball is at
    // height 0 after 0.2 seconds and at (2.3, 6) after 0.5. The loop ends once 0.6 seconds have
    // passed.
    engine::AnimationCurve x;
    x.AddKey(0, from.x);
    x.AddKey(0.5f, 2.3f);
    engine::AnimationCurve y;
    y.AddKey(0, from.y);
    y.AddKey(0.2f, from.y - 1);
    y.AddKey(0.5f, 6);
    float start = engine::Time::time();
    float t = 0;
    do {
        co_await engine::WaitEndOfFrame();
        t = engine::Time::time() - start;
        transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
        transform().SetRotation(engine::Quat::AngleAxis(10, {0, 0, -1}) * transform().rotation());
    } while (t < 0.6f);
    if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
        factory->DestroyBall(this);
    else
        engine::Destroy(&gameObject());
}

void ball::SplashDestroy() {
    if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
        factory->DestroyBall(this);
    else
        engine::Destroy(&gameObject());
}

void ball::Win() {
    if (LevelData::LimitAmountDisplay() <= 0) return;
    // The count drops at once, not after the routine's delay, so calls in quick succession cannot
    // toss more balls than are displayed: with 2 left, three calls toss two.
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() - 1);
    StartCoroutine(WinRoutine2());
}

// Sends the ball off much as StartFall does, but with an upward impulse, and without releasing a
// slot or setting the falling flag.
engine::Sequence ball::WinRoutine2() {
    co_await engine::WaitForSeconds(0.3f);
    engine::GameObject& self = gameObject();
    SetEnabled(false);
    setTarget = false;
    transform().SetParent(nullptr);
    self.SetLayer(Layer::FallingBall);
    self.tag = Tag::Ball;
    // Tossed balls fly over the board's top strip and the walls, not behind them.
    for (auto* sr : self.GetComponentsInChildren<engine::SpriteRenderer>(true))
        sr->sortingLayerName = SortingLayer::Foreground;
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = self.AddComponent<engine::Rigidbody2D>();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    body->SetSimulated(true);
    body->SetKinematic(false);
    // Any earlier motion is wiped so that the toss comes from the impulse below alone.
    body->SetVelocity({0, 0});
    body->SetGravityScale(1);
    float a = static_cast<float>(engine::Random::Range(5, 20));
    // The sideways range reaches further to the right than to the left, while the upward part a is
    // always positive.
    float b = static_cast<float>(engine::Random::Range(-5, 10));
    body->AddForce({b, a}, engine::ForceMode2D::Impulse);
}
