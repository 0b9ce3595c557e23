// The landing: the slot choice, taking the slot, linking into the board, the neighbours'
// specials, and the wobble.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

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
    GameObject* line = GameObject::FindWithTag(Tag::Line);
    return line && line->transform().position().y - b.transform().position().y <= 0.6f;
}

Grid* SlotAt(const creatorBall& cb, int r, int c) {
    if (r < 0 || r > creatorBall::rows || c < 0 || c >= creatorBall::columns) return nullptr;
    return cb.matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
}

bool Occupied(const creatorBall& cb, int r, int c) {
    Grid* g = SlotAt(cb, r, c);
    return g && g->busy;
}

// A ball standing on the board, one that holds its neighbours up.
bool StandingBall(const GameObject* o, const GameObject* self) {
    if (!o || o == self) return false;
    const ball* b = o->GetComponent<ball>();
    return o->layer() == Layer::Ball && (!b || (!b->falling && !b->destroyed));
}

}  // namespace

// --- the slot choice ----------------------------------------------------------------------------

std::array<std::pair<int, int>, 6> ball::SlotNeighbours(int r, int c) {
    // Odd rows sit half a slot to the right of even ones.
    int left = r % 2 == 0 ? c - 1 : c;
    return {{{r, c - 1}, {r, c + 1}, {r - 1, left}, {r - 1, left + 1}, {r + 1, left}, {r + 1, left + 1}}};
}

bool ball::SlotSupported(const creatorBall& cb, const Grid& slot) const {
    if (slot.x == 0 && LevelData::mode != ModeGame::Rounded) return true;
    for (auto [r, c] : SlotNeighbours(slot.x, slot.y)) {
        Grid* g = SlotAt(cb, r, c);
        if (g && StandingBall(g->busy.Get(), &gameObject())) return true;
    }
    return false;
}

GameObject* ball::PredictedSlot() const {
    // A ball stopped without a launch (set up by hand) goes by the builder's prediction.
    creatorBall* cb = creatorBall::Instance.Get();
    GameObject* slot = predictionTaken_ ? predictedSlot_.Get() : cb ? cb->targetBall.Get() : nullptr;
    Grid* g = slot ? slot->GetComponent<Grid>() : nullptr;
    if (!g) return nullptr;
    // Another shot may have taken it since the prediction was made.
    GameObject* occupant = g->busy.Get();
    return occupant && occupant != &gameObject() ? nullptr : slot;
}

std::vector<GameObject*> ball::SlotCandidates(creatorBall& cb, GameObject* other) const {
    std::vector<GameObject*> candidates;
    auto usable = [&](GameObject* s) {
        Grid* g = s ? s->GetComponent<Grid>() : nullptr;
        return g && !g->busy && SlotSupported(cb, *g);
    };
    if (GameObject* predicted = PredictedSlot(); predicted && usable(predicted)) return {predicted};

    if (!other) other = &const_cast<ball*>(this)->gameObject();
    float r = std::min(transform().localScale().x, 0.8f);
    Vec2 at = other->transform().position().xy();
    auto found = engine::Physics2D::OverlapCircleAll(at, r, Layer::Mask(Layer::Mesh));
    if (found.size() >= 8)
        found = engine::Physics2D::OverlapCircleAll(at, r * 0.5f, Layer::Mask(Layer::Mesh));
    int hitRow = 0, hitCol = 0;
    std::vector<GameObject*> free;
    for (engine::Collider2D* c : found) {
        Grid* g = c->gameObject().GetComponent<Grid>();
        if (!g) continue;
        if (g->busy.Get() == other) {
            hitRow = g->x;
            hitCol = g->y;
        } else if (!g->busy) {
            free.push_back(&c->gameObject());
        }
    }
    for (GameObject* s : free) {
        Grid* g = s->GetComponent<Grid>();
        // Never above the touched ball.
        if (g->x == hitRow - 1 && (g->y == hitCol || g->y == hitCol - 1)) continue;
        if (g->x == hitRow) {
            int d = hitCol - g->y;
            if (Occupied(cb, hitRow + d, hitCol + d)) continue;
        }
        candidates.push_back(s);
    }
    if (candidates.empty() && hitRow + 1 <= creatorBall::rows) {
        for (int c : {hitCol, hitCol - 1}) {
            Grid* g = SlotAt(cb, hitRow + 1, c);
            if (g && !g->busy) candidates.push_back(&g->gameObject());
        }
    }
    // A slot with nothing beside it would leave the ball hanging in the air.
    std::erase_if(candidates, [&](GameObject* s) { return !usable(s); });
    if (!candidates.empty()) return candidates;

    // The rules above found nothing (the touched ball's free neighbours all filtered out, or a
    // fast shot that went deep between balls): the free slot nearest to the ball that has a
    // ball beside it or is in the top row.
    Vec2 here = transform().position().xy();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(here, 2.f * cb.box_width, Layer::Mask(Layer::Mesh))) {
        GameObject* s = &c->gameObject();
        if (!usable(s)) continue;
        float d = Vec2::Distance(s->transform().position().xy(), here);
        if (!best || d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    if (best) candidates.push_back(best);
    return candidates;
}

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

    auto firstTagged = [&](std::string_view tag) -> GameObject* {
        for (auto& r : nearBalls) {
            if (GameObject* g = r.Get(); g && g->tag == tag) return g;
        }
        return nullptr;
    };
    if (IsBoost(*this, 2)) {
        StartThunderParticle(transform().position().y);
        if (engine::Transform* t = transform().Find(ObjectName::ThunderH)) engine::Destroy(&t->gameObject());
        DestroyGridThunderBall();
        if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
    } else if (IsBoost(*this, 3)) {
        if (engine::Transform* t = transform().Find(ObjectName::ThunderV)) engine::Destroy(&t->gameObject());
        StartCoroutine(ThunderVBall());
        co_await engine::WaitForSeconds(2);
    } else if (GameObject* fire = firstTagged(Tag::Fire)) {
        fire->SendMessage("DestroyGridFireBall");
    } else if (GameObject* thunder = firstTagged(Tag::Thunder)) {
        StartThunderParticle(thunder->transform().position().y);
        if (ball* tb = thunder->GetComponent<ball>()) tb->DestroyGridThunderBall();
    } else if (GameObject* plus = firstTagged(Tag::Plus3)) {
        plus->tag = Tag::Ball;
        Vec3 q = plus->transform().position();
        if (engine::Transform* wheel = plus->transform().Find(ObjectName::RotateWheel))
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
    if (self.tag == Tag::LargePanda) {
        if (engine::Transform* s = self.transform().Find(ObjectName::BallSearch))
            s->SetLocalScale({0.45f, 0.45f, 0.45f});
    }
    float radius = BallMeshRegister::instance ? BallMeshRegister::instance->GetRadiusSearch() : 0.38f;
    auto hits =
        engine::Physics2D::OverlapCircleAll(transform().position().xy(), radius, Layer::Mask(Layer::Ball));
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

// --- the wobble ----------------------------------------------------------------------------------

namespace {
constexpr size_t kMaxWobble = 50;
}

void ball::PlayHitAnim(Vec3 newBallPos, AnimTable& animTable) {
    float r = std::min(transform().localScale().x + increaseRadius, 0.8f);
    auto hits = engine::Physics2D::OverlapCircleAll(transform().position().xy(), r, Layer::Mask(Layer::Ball));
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
    if (gameObject().tag == Tag::CenterBall) co_return;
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
