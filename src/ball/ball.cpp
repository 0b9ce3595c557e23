#include "ball/ball.h"

#include "level/BallMeshRegister.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "platform/core/Layers.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "play/mainscript.h"

HEXPOP_COMPONENT(ball);

engine::Event<engine::GameObject*> ball::onBallLaunched;

using engine::GameObject;

void ball::Initialize() {
    meshPos = {-1000, -1000, -10};
    dropTarget = transform().position();
    Meshes = GameObject::Find("-Ball");
    if (mainscript* m = mainscript::Instance.Get()) isPaused = m->isPaused;
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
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
        bool known = false;
        for (auto& r : nearBalls) known = known || r.Get() == o;
        if (known) continue;
        nearBalls.emplace_back(o);
        if (isChainBall && o != &self) {
            if (ball* other = o->GetComponent<ball>(); other && other->isChainBall && o->tag == self.tag)
                numberOfJoits = 1;
        }
    }
    countNEarBalls = static_cast<int>(nearBalls.size());
    // A ball with no neighbour but itself: anchoring and falling belong to landing and
    // detachment.
}

bool ball::ballSpecial() const {
    const std::string& t = gameObject().tag;
    if (t == "largekey" || t == "largepanda" || t == "centerball") return true;
    if (isTopBorder && LevelData::mode == ModeGame::Vertical) return true;
    return isBallSmallKey || isBallCharacterInBall;
}
