#include "ball/ball.h"

#include <algorithm>
#include <cmath>

#include "ball/LaunchControls.h"
#include "creatures/EffectManager.h"
#include "level/ColorBallScript.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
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
#include "ui/SoundBase.h"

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

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

void ball::Initialize() {
    meshPos = {-1000, -1000, -10};
    dropTarget = transform().position();
    Meshes = GameObject::Find(ObjectName::BallParent);
    if (mainscript* m = CameraController()) isPaused = m->isPaused;
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
    StartCoroutine(AddTopBorderBall());
    // The hop (a bouncer on this ball) starts again from here.
    gameObject().SendMessageIfHandled("ResetHop");
    falling = false;
    launched = false;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    nearBalls.clear();
    gameObject().SetLayer(Layer::Ball);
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

    // Shot trigger. A press and release within one frame (a quick tap) has had no frame to be
    // seen over the interface: it is judged where it is.
    bool tapOverUI = engine::Input::GetMouseButtonDown(0) && LaunchControls::PressOverInterface();
    if (!isOverUI && !tapOverUI && engine::Input::GetMouseButtonUp(0) && !LaunchControls::OverSwapButton() &&
        !launched && !setTarget && newBall && !shotPending_ && m && !m->gameOver && GamePlay::PlayAllowed()) {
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
            gameObject().SetLayer(Layer::Ball);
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
    isOverUI = engine::Input::GetMouseButton(0) && LaunchControls::PressOverInterface();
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
    // Without an aim point the ball goes straight up.
    worldPos = LaunchControls::AimPoint().value_or(here.xy() + Vec2{0, 1});
    // The slot of the shot that really flies, on the board as it stands at the launch.
    predictedSlot_ = LaunchControls::PredictLanding(worldPos);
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

void ball::PlayOneShotSound(int index) {
    SoundBase::Play(index);
}

void ball::PlayOneShotSwish() {
    SoundBase::Swish(0);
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

    if (o.name == ObjectName::TopBorder && setTarget) {
        if (LevelData::mode == ModeGame::Rounded || findMesh) return;
        engine::Log::Debug("Stop 4");
        StopBall(true, nullptr);
        if (fireBall) destroy(fireballArray, 1e-12f, false);
        return;
    }
    if (o.name.find(ObjectName::Ball) != std::string::npos && setTarget &&
        own.find(ObjectName::Bug) == std::string::npos) {
        ball* other_ = o.GetComponent<ball>();
        // A ball that is not standing on the board: the next ball, another shot.
        if (other_ && other_->enabled()) return;
        // The flight's sweep and the physics step may both report one contact.
        if (std::find(touched_.begin(), touched_.end(), o.GetId()) != touched_.end()) return;
        touched_.push_back(o.GetId());
        if (o.tag == Tag::BlackHole && GamePlay::Status() == GameState::Playing) {
            PlayOneShotSound(16);
            DestroySingle(&gameObject());
        }
        if (o.tag == Tag::Water) {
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
            if (EffectManager* fx = EffectManager::instance.Get())
                fx->BlastExplosion(o.transform().position() + Vec3{0, 0, -2});
            if (other_ && other_->isChainBall) {
                if (engine::Transform* chain = o.transform().Find(ObjectName::Chain))
                    engine::Destroy(&chain->gameObject());
            }
            DestroySingle(&o);
            return;
        }
        bool predicted = m && m->boostType == BoostType::None && PredictedSlot();
        if (!predicted) StopBall(true, &o);
        if (o.tag == Tag::Plus3) {
            o.tag = Tag::Ball;
            StartCoroutine(Create3Ball(&o));
        }
        return;
    }
    if (o.name.starts_with(ObjectName::Ball) && setTarget && own.starts_with(ObjectName::Bug)) {
        if (o.tag == gameObject().tag) engine::Destroy(&o);
    }
}

bool ball::IsSpecialBall(const GameObject& g) {
    if (Tag::IsProtected(g.tag)) return true;
    auto* kind = g.GetComponent<ColorBallScript>();
    return kind && kind->SmallPandaKey;
}

void ball::CheckBallCrossedBorder() {
    Vec2 at = transform().position().xy();
    if (engine::Physics2D::OverlapCircle(at, 0.1f, Layer::Mask(Layer::BorderZone)) ||
        engine::Physics2D::OverlapCircle(at, 0.1f, Layer::Mask(Layer::LauncherBall)))
        DestroySingle(&gameObject());
}

void ball::FindLight(GameObject* activatedByBall) {
    auto hits =
        engine::Physics2D::OverlapCircleAll(transform().position().xy(), 0.5f, Layer::Mask(Layer::Ball));
    for (size_t i = 0; i < hits.size() && i < 10; ++i) {
        GameObject& o = hits[i]->gameObject();
        if (o.tag == Tag::Cloud) continue;
        if (o.tag == Tag::Light && GamePlay::Status() == GameState::Playing) {
            DestroySingle(&o);
            DestroySingle(activatedByBall);
            return;
        }
    }
}

void ball::SweepFlight() {
    // The physics step sees the shot only where each step ends; a fast shot (or one meeting the
    // gliding board) can pass between two steps' positions over a ball. Walk the way since the
    // last step in the board's frame, so the board's own motion counts too.
    engine::Transform* frame = Meshes ? &Meshes->transform() : nullptr;
    Vec3 now = transform().position();
    Vec3 nowLocal = frame ? frame->InverseTransformPoint(now) : now;
    if (sweepValid_) {
        Vec3 from = frame ? frame->TransformPoint(sweepFrom_) : sweepFrom_;
        from.z = now.z;
        auto* circle = GetComponent<engine::CircleCollider2D>();
        float radius = circle ? circle->radius() * std::abs(transform().lossyScale().x) : 0.2f;
        float length = Vec2::Distance(from.xy(), now.xy());
        int steps = std::max(1, static_cast<int>(std::ceil(length / (radius * 0.25f))));
        GameObject* self = &gameObject();
        for (int i = 1; i <= steps && setTarget; ++i) {
            Vec3 p = from + (now - from) * (static_cast<float>(i) / static_cast<float>(steps));
            for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(p.xy(), radius)) {
                GameObject& o = c->gameObject();
                bool boardBall = o.layer() == Layer::Ball && &o != self &&
                                 o.name.find(ObjectName::Ball) != std::string::npos;
                if (!boardBall && o.name != ObjectName::TopBorder) continue;
                if (boardBall && std::find(touched_.begin(), touched_.end(), o.GetId()) != touched_.end())
                    continue;
                // The contact rules where the contact really happened; a shot that flies on
                // (past water, piercing, towards its predicted slot) goes on from where it is.
                Vec3 was = transform().position();
                transform().SetPosition(p);
                HandleContact(*c);
                if (!setTarget) break;
                transform().SetPosition(was);
            }
        }
        now = transform().position();
        nowLocal = frame ? frame->InverseTransformPoint(now) : now;
    }
    sweepFrom_ = nowLocal;
    sweepValid_ = true;
}

// --- kind --------------------------------------------------------------------------------------

bool ball::ballSpecialRounded() const {
    engine::Transform* second = transform().GetChild(1);
    return second && second->gameObject().activeInHierarchy();
}

bool ball::ballSpecial() const {
    if (IsProtected(BallColorFromName(gameObject().tag))) return true;
    if (isTopBorder && LevelData::mode == ModeGame::Vertical) return true;
    return isBallSmallKey || isBallCharacterInBall;
}
