#include "ball/ball.h"

#include <algorithm>
#include <cmath>

#include "creatures/EffectManager.h"
#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "shooter/Button.h"
#include "shooter/DrawLine.h"
#include "shooter/InputWrapper.h"
#include "shooter/bouncer.h"

HEXPOP_COMPONENT(ball);

engine::Event<engine::GameObject*> ball::onBallLaunched;

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The game controller on the main camera, which the ball's fixed step answers to.
mainscript* CameraController() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject().GetComponent<mainscript>() : nullptr;
}

const std::string& SpriteOf(const GameObject& o) {
    static const std::string none;
    auto* sr = o.GetComponent<engine::SpriteRenderer>();
    return sr ? sr->sprite : none;
}

bool IsBoost(const ball& b, size_t index) {
    if (b.boosts.size() <= index || b.boosts[index].empty()) return false;
    return SpriteOf(b.gameObject()) == b.boosts[index];
}

bool Contains(const std::vector<engine::Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(),
                       [o](const engine::Ref<GameObject>& r) { return r.Get() == o; });
}

// Registers an anchoring ball once.
void AddTopBorder(ball& b) {
    b.isTopBorder = true;
    mainscript* m = mainscript::Instance.Get();
    if (!m) return;
    for (auto& r : m->topBorderBalls) {
        if (r.Get() == &b) return;
    }
    m->topBorderBalls.emplace_back(&b);
}

bool NearLine(const ball& b) {
    GameObject* line = GameObject::FindWithTag("line");
    return line && line->transform().position().y - b.transform().position().y <= 0.6f;
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

void ball::Initialize() {
    meshPos = {-1000, -1000, -10};
    dropTarget = transform().position();
    Meshes = GameObject::Find("-Ball");
    if (mainscript* m = CameraController()) isPaused = m->isPaused;
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
    StartCoroutine(AddTopBorderBall());
    if (auto* b = GetComponent<bouncer>()) b->Initialize();
    falling = false;
    launched = false;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    nearBalls.clear();
    gameObject().SetLayer(9);
    animStarted = false;
    isChainBall = false;
    fireBall = false;
    isSpiderBall = false;
    grid = nullptr;
    predictedSlot_ = nullptr;
    predictionTaken_ = false;
    StartCoroutine(CheckBallSpecial());
}

engine::Sequence ball::CheckBallSpecial() {
    co_await engine::WaitForSeconds(4);
    GameObject& self = gameObject();
    auto* kind = GetComponent<ColorBallScript>();
    engine::Transform* first = self.transform().GetChild(0);
    if (first) {
        auto* sr = first->gameObject().GetComponent<engine::SpriteRenderer>();
        isBallSmallKey = kind && sr && !sr->sprite.empty() && sr->sprite == kind->smallKey;
        engine::Transform* inner = first->GetChild(0);
        isBallCharacterInBall = inner && inner->gameObject().activeInHierarchy();
    }
}

// --- flight ------------------------------------------------------------------------------------

void ball::Update() {
    // Launcher hold.
    if (newBall && ballShoot) {
        transform().SetLocalRotation(engine::Quat::Identity());
        transform().SetLocalPosition(kLaunchPosition);
    }

    mainscript* m = mainscript::Instance.Get();

    // Predicted-slot stop. Only in flight: a ball that has stopped already took its slot.
    GameObject* predicted = PredictedSlot();
    if (stopBallNearTarget && setTarget && m && m->boostType == BoostType::None && predicted && !ballShoot &&
        Vec3::Distance(transform().position(), predicted->transform().position()) < kNearTarget) {
        StopBall(true, nullptr);
    }

    // Shot trigger.
    if (!isOverUI && engine::Input::GetMouseButtonUp(0) && !Button::OverSwitch && !launched && !setTarget &&
        newBall && !shotPending_ && m && !m->gameOver && GamePlay::PlayAllowed()) {
        shotPending_ = true;
        StartCoroutine(ShootBall());
        elapsedTime = 1.0f;
    }

    // Out of bounds: only a piercing fire ball can leave the board's band.
    float y = transform().position().y;
    if ((y <= -10 || y >= 5) && fireBall && !destroyed) {
        if (m) m->CheckFreeChicken();
        setTarget = false;
        launched = false;
        DestroySingle(&gameObject());
        if (m) m->checkBall = &gameObject();
    }
}

void ball::FixedUpdate() {
    mainscript* m = CameraController();
    if (!m || m->gameOver) return;
    creatorBall* cb = creatorBall::Instance.Get();
    if (stopedBall) {
        // The slot as it stands now: the board may have glided since the slot was chosen.
        if (GameObject* slot = busyMesh.Get()) meshPos = slot->transform().position();
        transform().SetPosition(meshPos);
        stopedBall = false;
        if (newBall) {
            newBall = false;
            gameObject().SetLayer(9);
            if (cb) cb->CreatedBalls.emplace_back(this);
            m->checkBall = &gameObject();
            SetEnabled(false);
        }
    }
    // After the snap, so that a stop found here snaps in the next fixed step, as one that the
    // physics step reports does.
    if (setTarget && launched && !findMesh)
        SweepFlight();
    else
        sweepValid_ = false;
    if (elapsedTime >= 0) {
        elapsedTime -= engine::Time::fixedDeltaTime();
        if (elapsedTime <= 0 && cb) cb->prevScanMesh = false;
    }
}

void ball::LateUpdate() {
    isOverUI = engine::Input::GetMouseButton(0) && InputWrapper::isCursorOverUI();
}

engine::Sequence ball::ShootBall() {
    if (creatorBall* cb = creatorBall::Instance.Get()) cb->prevScanMesh = true;
    co_await engine::WaitForSeconds(kShotDelay);
    shotPending_ = false;
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        if (GameObject* gps = cb->ballGPS.Get()) gps->transform().SetPosition({-999, -999, 0});
    }
    ballShoot = false;
    Vec3 here = transform().position();
    DrawLine* preview = DrawLine::Instance.Get();
    GameObject* aim = preview ? preview->MousePoint.Get() : nullptr;
    // Without an aim point the ball goes straight up.
    worldPos = aim ? aim->transform().position().xy() : here.xy() + Vec2{0, 1};
    // The slot of the shot that really flies, on the board as it stands at the launch.
    predictedSlot_ = preview ? preview->PredictLanding(worldPos) : nullptr;
    predictionTaken_ = true;
    stopBallNearTarget = predictedSlot_.Get() != nullptr;
    if (creatorBall* cb = creatorBall::Instance.Get()) cb->targetBall = predictedSlot_;
    touched_.clear();
    sweepValid_ = false;
    launched = true;
    PlayOneShotSwish();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    target = {worldPos.x, worldPos.y, 0};
    setTarget = true;
    dropTarget = here;
    // The player state's BoostActivated is cleared here once boosters exist.
    Vec2 d = (target.xy() - dropTarget.xy()).Normalized();
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody2D>();
    body->SetDrag(0);
    body->SetAngularDrag(0);
    body->AddForce(d * launchForce, engine::ForceMode2D::Impulse);
    body->SetGravityScale(0);
    LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() - 1);
    onBallLaunched.Raise(&gameObject());
    mainscript::StopControl = false;
}

void ball::SetVelocity() {
    GameObject* slot = PredictedSlot();
    if (!slot) return;
    target = slot->transform().position();
    Vec3 here = transform().position();
    dropTarget = here;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->AddForce((target.xy() - here.xy()).Normalized() * launchForce, engine::ForceMode2D::Impulse);
    }
    activeVelocity = true;
}

void ball::OnTriggerEnter2D(engine::Collider2D& other) {
    HandleContact(other);
}

void ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) HandleContact(*collision.collider);
}

void ball::HandleContact(engine::Collider2D& other) {
    GameObject& o = other.gameObject();
    const std::string& own = gameObject().name;
    mainscript* m = mainscript::Instance.Get();

    if (o.name == "TopBorder" && setTarget) {
        if (LevelData::mode == ModeGame::Rounded || findMesh) return;
        engine::Log::Debug("Stop 4");
        StopBall(true, nullptr);
        if (fireBall) destroy(fireballArray, 1e-12f, false);
        return;
    }
    if (o.name.find("ball") != std::string::npos && setTarget && own.find("bug") == std::string::npos) {
        ball* other_ = o.GetComponent<ball>();
        // A ball that is not standing on the board: the next ball, another shot.
        if (other_ && other_->enabled()) return;
        // The flight's sweep and the physics step may both report one contact.
        if (std::find(touched_.begin(), touched_.end(), o.GetId()) != touched_.end()) return;
        touched_.push_back(o.GetId());
        if (o.tag == "black_hole" && GamePlay::Status() == GameState::Playing) {
            PlayOneShotSound(16);
            DestroySingle(&gameObject());
        }
        if (o.tag == "water") {
            if (EffectManager* fx = EffectManager::instance.Get())
                fx->BubbleExplosion(o.transform().position() + Vec3{0, 0, -2});
            DestroySingle(&o);
            return;
        }
        if (fireBall) {
            if (IsSpecialBall(o)) return;
            fireBallLimit -= 1;
            if (fireBallLimit < 1) {
                engine::Log::Debug("StopBall 1");
                StopBall(true, nullptr);
                destroy(fireballArray, 1e-12f, false);
                return;
            }
            engine::TemplateRef blast("Particles/Blast");
            engine::Instantiate(blast, o.transform().position() + Vec3{0, 0, -2}, engine::Quat::Identity());
            if (other_ && other_->isChainBall) {
                if (engine::Transform* chain = o.transform().Find("chain"))
                    engine::Destroy(&chain->gameObject());
            }
            DestroySingle(&o);
            return;
        }
        bool predicted = m && m->boostType == BoostType::None && PredictedSlot();
        if (!predicted) StopBall(true, &o);
        if (o.tag == "plus3") {
            o.tag = "Ball";
            StartCoroutine(Create3Ball(&o));
        }
        return;
    }
    if (o.name.starts_with("ball") && setTarget && own.starts_with("bug")) {
        if (o.tag == gameObject().tag) engine::Destroy(&o);
    }
}

bool ball::IsSpecialBall(const GameObject& g) {
    const std::string& t = g.tag;
    if (t.find("centerball") != std::string::npos || t.find("empty") != std::string::npos ||
        t.find("animal") != std::string::npos || t == "largepanda" || t == "largekey")
        return true;
    auto* kind = g.GetComponent<ColorBallScript>();
    return kind && kind->SmallPandaKey;
}

void ball::CheckBallCrossedBorder() {
    Vec2 at = transform().position().xy();
    if (engine::Physics2D::OverlapCircle(at, 0.1f, 1u << 14) ||
        engine::Physics2D::OverlapCircle(at, 0.1f, 1u << 17))
        DestroySingle(&gameObject());
}

void ball::FindLight(GameObject* activatedByBall) {
    auto hits = engine::Physics2D::OverlapCircleAll(transform().position().xy(), 0.5f,
                                                    engine::Layers::GetMask({"Ball"}));
    for (size_t i = 0; i < hits.size() && i < 10; ++i) {
        GameObject& o = hits[i]->gameObject();
        if (o.tag == "cloud") continue;
        if (o.tag == "light" && GamePlay::Status() == GameState::Playing) {
            DestroySingle(&o);
            DestroySingle(activatedByBall);
            return;
        }
    }
}

// --- landing -----------------------------------------------------------------------------------

void ball::StopBall(bool pulltoMesh, GameObject* otherBall) {
    StartCoroutine(CheckBallChain());
    launched = true;
    mainscript::lastBall = transform().position();
    creatorBall* cb = creatorBall::Instance.Get();
    if (cb) cb->EnableGridColliders();
    target = {};
    setTarget = false;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    findMesh = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->SetOffset({0, 0});
        box->SetSize({0.5f, 0.5f});
    }
    if (IsBoost(*this, 0)) {
        if (otherBall) DestroyAround(otherBall);
        if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
            factory->DestroyBall(this);
        else
            engine::Destroy(&gameObject());
        // The colour booster is gone: it takes no slot.
        return;
    }
    if (pulltoMesh) StartCoroutine(pullToMesh(otherBall));
}

engine::Sequence ball::pullToMesh(engine::Ref<GameObject> otherBall) {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) co_return;

    // Step 0: the slot.
    landing_ = true;
    std::vector<GameObject*> candidates = SlotCandidates(*cb, otherBall.Get());
    bool taken = false;
    if (candidates.empty()) {
        // Nowhere on the board to stand (a full neighbourhood on every side): the shot pops
        // rather than hang in the air for ever.
        engine::Log::Debug("a shot ball found no free slot beside the board and pops");
        landing_ = false;
        setTarget = false;
        DestroySingle(&gameObject());
        if (mainscript* m = mainscript::Instance.Get()) m->checkBall = &gameObject();
        co_return;
    }
    {
        GameObject* s = candidates.front();
        Grid* g = s->GetComponent<Grid>();
        findMesh = false;
        stopedBall = true;
        setPositionOrigin = true;
        ballShoot = false;
        meshPos = s->transform().position();
        if (g) {
            g->busy = &gameObject();
            row = g->x;
            if (cb->ballRows.size() <= static_cast<size_t>(row))
                cb->ballRows.resize(static_cast<size_t>(row) + 1);
            cb->ballRows[static_cast<size_t>(row)].ballCol.emplace_back(this);
        }
        busyMesh = s;
        taken = true;
    }
    if (LevelData::mode != ModeGame::Rounded) cb->MoveLevelDown();
    if (taken && LevelData::mode == ModeGame::Rounded) RotateWheel(target, transform().position());
    if (GameObject* parent = Meshes.Get()) transform().SetParent(&parent->transform());
    if (auto* body = GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    co_await engine::WaitFixedStep();

    // Step 1 (meanwhile the fixed step snaps the ball onto its slot).
    dropTarget = transform().position();
    co_await engine::WaitFixedStep();

    // Step 2: neighbours, special balls, the wobble.
    cb = creatorBall::Instance.Get();
    if (cb) {
        cb->targetBall = nullptr;
        cb->prevScanMesh = false;
    }
    connectNearBalls();
    GameObject* self = &gameObject();
    for (auto& r : std::vector<engine::Ref<GameObject>>(nearBalls)) {
        GameObject* g = r.Get();
        if (!g || g == self) continue;
        ball* gb = g->GetComponent<ball>();
        if (!gb || gb->nearBalls.size() > 7 || Contains(gb->nearBalls, self)) continue;
        gb->nearBalls.emplace_back(self);
        gb->countNEarBalls = static_cast<int>(gb->nearBalls.size());
    }

    auto firstTagged = [&](const char* tag) -> GameObject* {
        for (auto& r : nearBalls) {
            if (GameObject* g = r.Get(); g && g->tag == tag) return g;
        }
        return nullptr;
    };
    if (IsBoost(*this, 2)) {
        StartThunderParticle(transform().position().y);
        if (engine::Transform* t = transform().Find("ThunderH(Clone)")) engine::Destroy(&t->gameObject());
        DestroyGridThunderBall();
        if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
    } else if (IsBoost(*this, 3)) {
        if (engine::Transform* t = transform().Find("ThunderV(Clone)")) engine::Destroy(&t->gameObject());
        StartCoroutine(ThunderVBall());
        co_await engine::WaitForSeconds(2);
    } else if (GameObject* fire = firstTagged("fire")) {
        fire->SendMessage("DestroyGridFireBall");
    } else if (GameObject* thunder = firstTagged("thunder")) {
        StartThunderParticle(thunder->transform().position().y);
        if (ball* tb = thunder->GetComponent<ball>()) tb->DestroyGridThunderBall();
    } else if (GameObject* plus = firstTagged("plus3")) {
        plus->tag = "Ball";
        Vec3 q = plus->transform().position();
        if (engine::Transform* wheel = plus->transform().Find("RotateWheel"))
            engine::Destroy(&wheel->gameObject());
        DestroySingle(plus, 1e-12f);
        co_await engine::WaitForSeconds(0.1f);
        for (int i = 0; i < 3; ++i) {
            creatorBall* builder = creatorBall::Instance.Get();
            if (builder && !builder->plusBall.empty()) {
                if (GameObject* marker = engine::Instantiate(builder->plusBall, q, engine::Quat::Identity()))
                    marker->SendMessage("PlayAnim");
            }
            co_await engine::WaitForSeconds(0.1f);
        }
    }

    if (taken) {
        if (mainscript* m = mainscript::Instance.Get()) {
            m->animTable.clear();
            PlayHitAnim(transform().position(), m->animTable);
        }
    }
    // The slots keep their colliders: the aim preview's landing prediction queries them for the
    // next shot (switching them off here would leave every later shot without a prediction).
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    connectNearBalls();
    landing_ = false;
}

void ball::connectNearBalls() {
    GameObject& self = gameObject();
    if (self.tag == "largepanda") {
        if (engine::Transform* s = self.transform().Find("Ball_Search"))
            s->SetLocalScale({0.45f, 0.45f, 0.45f});
    }
    float radius = BallMeshRegister::instance ? BallMeshRegister::instance->GetRadiusSearch() : 0.38f;
    auto hits = engine::Physics2D::OverlapCircleAll(transform().position().xy(), radius,
                                                    engine::Layers::GetMask({"Ball"}));
    nearBalls.clear();
    for (engine::Collider2D* c : hits) {
        if (nearBalls.size() >= 8) break;
        GameObject* o = &c->gameObject();
        if (Contains(nearBalls, o)) continue;
        nearBalls.emplace_back(o);
        if (isChainBall && o != &self) {
            if (ball* other = o->GetComponent<ball>(); other && other->isChainBall && o->tag == self.tag)
                numberOfJoits = 1;
        }
    }
    countNEarBalls = static_cast<int>(nearBalls.size());
    if (nearBalls.size() > 1) return;
    // No neighbour but itself: near the line it anchors the board, elsewhere it falls.
    if (NearLine(*this)) AddTopBorder(*this);
    // A ball already popping does not fall as well (its neighbours may have popped with it).
    if (!newBall && !isTopBorder && !ballSpecial() && !destroyed) {
        if (creatorBall* cb = creatorBall::Instance.Get()) cb->topBorderBall = true;
        StartFall();
    }
}

engine::Sequence ball::AddTopBorderBall() {
    co_await engine::WaitForSeconds(0.2f);
    if (LevelData::mode == ModeGame::Rounded) {
        creatorBall* cb = creatorBall::Instance.Get();
        if (cb && !cb->CreatedBalls.empty() && ballSpecialRounded()) AddTopBorder(*this);
    } else if (NearLine(*this)) {
        AddTopBorder(*this);
    }
}

bool ball::ballSpecialRounded() const {
    engine::Transform* second = transform().GetChild(1);
    return second && second->gameObject().activeInHierarchy();
}

bool ball::ballSpecial() const {
    const std::string& t = gameObject().tag;
    if (t == "largekey" || t == "largepanda" || t == "centerball") return true;
    if (isTopBorder && LevelData::mode == ModeGame::Vertical) return true;
    return isBallSmallKey || isBallCharacterInBall;
}

// --- the wobble ----------------------------------------------------------------------------------

namespace {
constexpr size_t kMaxWobble = 50;
}

void ball::PlayHitAnim(Vec3 newBallPos, AnimTable& animTable) {
    float r = std::min(transform().localScale().x + increaseRadius, 0.8f);
    auto hits = engine::Physics2D::OverlapCircleAll(transform().position().xy(), r,
                                                    engine::Layers::GetMask({"Ball"}));
    std::vector<engine::Ref<GameObject>> found;
    for (engine::Collider2D* c : hits) found.emplace_back(&c->gameObject());
    GameObject* self = &gameObject();
    for (auto& ref : found) {
        if (animTable.size() >= kMaxWobble) break;
        GameObject* o = ref.Get();
        if (!o || o == self || animTable.contains(o->GetId())) continue;
        if (ball* b = o->GetComponent<ball>()) b->PlayHitAnimCorStart(newBallPos, 0.15f, animTable);
    }
    if (!found.empty() && !animTable.contains(self->GetId())) {
        if (GameObject* first = found.front().Get())
            PlayHitAnimCorStart(first->transform().position(), 0, animTable);
    }
}

void ball::PlayHitAnimCorStart(Vec3 newBallPos, float force, AnimTable& animTable) {
    if (animStarted) return;
    StartCoroutine(PlayHitAnimCor(newBallPos, force, &animTable));
    PlayHitAnim(newBallPos, animTable);
}

engine::Sequence ball::PlayHitAnimCor(Vec3 newBallPos, float force, AnimTable* animTable) {
    animStarted = true;
    (*animTable)[gameObject().GetId()] = &gameObject();
    // The table belongs to the controller's frame: it is not touched after this first step.
    animTable = nullptr;
    if (gameObject().tag == "centerball") co_return;
    co_await engine::WaitFixedStep();

    float dist = Vec3::Distance(transform().position(), newBallPos);
    Vec3 start = transform().localPosition();
    engine::Transform* parent = transform().parent();
    if (!parent) {
        animStarted = false;
        co_return;
    }
    // A ball pushed from its own centre has no direction: it only waits out the wave.
    if (dist > 1e-6f) {
        float f = force + 1.f / dist;
        Vec3 v = transform().position() - newBallPos;
        engine::Transform* board = parent->parent();
        float turn = board ? board->rotation().ZDegrees() : 0.f;
        v = (engine::Quat::AngleAxis(turn, {0, 0, -1}) * v).Normalized();
        Vec3 out = start + v * f / 10.f;
        float speed = f * 5;
        float t0 = engine::Time::time();
        if (!std::isnan(out.x)) {
            float s = 0;
            do {
                co_await engine::WaitEndOfFrame();
                if (falling) co_return;
                s = (engine::Time::time() - t0) * speed;
                transform().SetLocalPosition(start + (out - start) * std::clamp(s, 0.f, 1.f));
            } while (s < 1);
            Vec3 from = transform().localPosition();
            t0 = engine::Time::time();
            do {
                co_await engine::WaitEndOfFrame();
                if (falling) co_return;
                s = (engine::Time::time() - t0) * speed;
                transform().SetLocalPosition(from + (start - from) * std::clamp(s, 0.f, 1.f));
            } while (s < 1);
        }
    }
    transform().SetLocalPosition(start);
    animStarted = false;
    co_await engine::WaitForSeconds(0.8f);
    if (setPositionOrigin) {
        if (GameObject* slot = busyMesh.Get()) transform().SetPosition(slot->transform().position());
        setPositionOrigin = false;
    }
}
