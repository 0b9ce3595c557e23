// The landing: the slot choice, taking the slot, linking into the board, the neighbours'
// specials, and the wobble.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "ball/SlotChoice.h"
#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/LockLevelRounded.h"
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

// A ball standing on the board, one that holds its neighbours up.
bool StandingBall(const GameObject* o, const GameObject* self) {
    if (!o || o == self) return false;
    const ball* b = o->GetComponent<ball>();
    return o->layer() == Layer::Ball && (!b || (!b->falling && !b->destroyed));
}

// The board as the landing ball `self` sees it, read slot by slot as the rules ask.
SlotChoice::Board BoardSeenBy(const creatorBall& cb, const GameObject* self) {
    SlotChoice::Board board;
    board.lastRow = creatorBall::rows;
    board.columns = creatorBall::columns;
    board.topRowHolds = LevelData::mode != ModeGame::Rounded;
    board.cell = [&cb, self](int r, int c) {
        Grid* g = SlotAt(cb, r, c);
        if (!g) return SlotChoice::Cell::None;
        GameObject* o = g->busy.Get();
        if (!o) return SlotChoice::Cell::Free;
        return StandingBall(o, self) ? SlotChoice::Cell::Holding : SlotChoice::Cell::Taken;
    };
    return board;
}

SlotChoice::Slot SlotOf(const Grid& g) {
    return {g.x, g.y};
}

}  // namespace

// --- the slot choice ----------------------------------------------------------------------------

bool ball::SlotSupported(const creatorBall& cb, const Grid& slot) const {
    return SlotChoice::Supported(BoardSeenBy(cb, &gameObject()), SlotOf(slot));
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
    SlotChoice::Board board = BoardSeenBy(cb, &gameObject());
    auto object = [&cb](SlotChoice::Slot s) -> GameObject* {
        Grid* g = SlotAt(cb, s.row, s.col);
        return g ? &g->gameObject() : nullptr;
    };
    if (GameObject* predicted = PredictedSlot()) {
        Grid* g = predicted->GetComponent<Grid>();
        if (SlotChoice::Usable(board, SlotOf(*g))) return {predicted};
    }

    if (!other) other = &const_cast<ball*>(this)->gameObject();
    float r = std::min(transform().localScale().x, 0.8f);
    Vec2 at = other->transform().position().xy();
    auto found = engine::Physics2D::OverlapCircleAll(at, r, Layer::Mask(Layer::Mesh));
    if (found.size() >= 8)
        found = engine::Physics2D::OverlapCircleAll(at, r * 0.5f, Layer::Mask(Layer::Mesh));
    SlotChoice::Slot touched;
    std::vector<SlotChoice::Slot> contact;
    for (engine::Collider2D* c : found) {
        Grid* g = c->gameObject().GetComponent<Grid>();
        if (!g) continue;
        if (g->busy.Get() == other) touched = SlotOf(*g);
        contact.push_back(SlotOf(*g));
    }
    std::vector<GameObject*> candidates;
    for (SlotChoice::Slot s : SlotChoice::BesideTouched(board, touched, contact))
        candidates.push_back(object(s));
    if (!candidates.empty()) return candidates;

    // The rules above found nothing (the touched ball's free neighbours all filtered out, or a
    // fast shot that went deep between balls): the free slot nearest to the ball that has a
    // ball beside it or is in the top row.
    Vec2 here = transform().position().xy();
    std::vector<SlotChoice::Reach> reach;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(here, 2.f * cb.box_width, Layer::Mask(Layer::Mesh))) {
        Grid* g = c->gameObject().GetComponent<Grid>();
        if (!g) continue;
        reach.push_back({SlotOf(*g), Vec2::Distance(c->gameObject().transform().position().xy(), here)});
    }
    if (std::optional<SlotChoice::Slot> best = SlotChoice::Nearest(board, reach)) return {object(*best)};
    return {};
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
    if (ShowsBoost(Booster::Colour)) {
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

// The landing, in its fixed order: the slot is chosen and taken (the board scrolls), two fixed
// steps pass while the ball is snapped onto it, then the ball is linked into the board, sets off
// its neighbours' specials, and the wobble runs.
engine::Sequence ball::pullToMesh(engine::Ref<GameObject> otherBall) {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) co_return;

    landing_ = true;
    std::vector<GameObject*> candidates = SlotCandidates(*cb, otherBall.Get());
    if (candidates.empty()) {
        PopWithoutSlot();
        co_return;
    }
    TakeSlot(*cb, *candidates.front());
    co_await engine::WaitFixedStep();
    // Meanwhile the fixed step has snapped the ball onto its slot.
    dropTarget = transform().position();
    co_await engine::WaitFixedStep();

    // The shot's prediction is spent.
    if (creatorBall* builder = creatorBall::Instance.Get()) {
        builder->targetBall = nullptr;
        builder->prevScanMesh = false;
    }
    LinkIntoBoard();
    SpecialsAfter after = SetOffNeighbourSpecials();
    if (after.wait > 0) co_await engine::WaitForSeconds(after.wait);
    for (int i = 0; i < after.plusMarkers; ++i) {
        ShowPlusMarker(after.plusAt);
        co_await engine::WaitForSeconds(0.1f);
    }
    Wobble();
    // The slots keep their colliders: the aim preview's landing prediction queries them for the
    // next shot (switching them off here would leave every later shot without a prediction).
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    connectNearBalls();
    // A list taken meanwhile by a neighbour (a pop's check) may have met this ball still on its
    // way onto the slot, out of reach.
    RelinkSlotNeighbours();
    landing_ = false;
}

void ball::PopWithoutSlot() {
    // Nowhere on the board to stand (a full neighbourhood on every side): the shot pops rather
    // than hang in the air for ever.
    engine::Log::Debug("a shot ball found no free slot beside the board and pops");
    landing_ = false;
    setTarget = false;
    DestroySingle(&gameObject());
    if (mainscript* m = mainscript::Instance.Get()) m->checkBall = &gameObject();
}

void ball::TakeSlot(creatorBall& cb, GameObject& slot) {
    Grid* g = slot.GetComponent<Grid>();
    findMesh = false;
    stopedBall = true;
    setPositionOrigin = true;
    ballShoot = false;
    meshPos = slot.transform().position();
    if (g) {
        g->busy = &gameObject();
        row = g->x;
        if (cb.ballRows.size() <= static_cast<size_t>(row)) cb.ballRows.resize(static_cast<size_t>(row) + 1);
        cb.ballRows[static_cast<size_t>(row)].ballCol.emplace_back(this);
    }
    busyMesh = &slot;
    // The board scrolls for the new lowest row, or the wheel turns.
    if (LevelData::mode != ModeGame::Rounded)
        cb.MoveLevelDown();
    else
        RotateWheel(target, transform().position());
    if (GameObject* parent = Meshes.Get()) transform().SetParent(&parent->transform());
    if (auto* body = GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
}

void ball::LinkIntoBoard() {
    connectNearBalls();
    GameObject* self = &gameObject();
    for (auto& r : std::vector<engine::Ref<GameObject>>(nearBalls)) {
        GameObject* g = r.Get();
        if (!g || g == self) continue;
        if (ball* gb = g->GetComponent<ball>()) gb->Link(*self);
    }
}

void ball::Link(GameObject& other) {
    // A full list (eight) takes no more.
    if (nearBalls.size() > 7 || Contains(nearBalls, &other)) return;
    nearBalls.emplace_back(&other);
    countNEarBalls = static_cast<int>(nearBalls.size());
}

void ball::RelinkSlotNeighbours() {
    creatorBall* cb = creatorBall::Instance.Get();
    Grid* own = grid.Get();
    // A shot ball knows its slot as the one it took.
    if (GameObject* taken = busyMesh.Get(); !own && taken) own = taken->GetComponent<Grid>();
    if (!cb || !own || destroyed || falling || gameObject().layer() != Layer::Ball) return;
    for (int r = 0; r <= creatorBall::rows; ++r) {
        for (int c = 0; c < creatorBall::columns; ++c) {
            if (cb->matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get() != own) continue;
            for (auto [nr, nc] : SlotNeighbours(r, c)) {
                if (nr < 0 || nr > creatorBall::rows || nc < 0 || nc >= creatorBall::columns) continue;
                Grid* g = cb->matrixGrid[static_cast<size_t>(nr)][static_cast<size_t>(nc)].Get();
                GameObject* n = g ? g->busy.Get() : nullptr;
                ball* nb = n ? n->GetComponent<ball>() : nullptr;
                if (!nb || nb == this || nb->destroyed || nb->falling || n->layer() != Layer::Ball ||
                    n->IsBeingDestroyed())
                    continue;
                Link(*n);
                nb->Link(gameObject());
            }
            return;
        }
    }
}

void ball::Unlink(const GameObject& other) {
    std::erase_if(nearBalls, [&other](const engine::Ref<GameObject>& x) { return x.Get() == &other; });
    countNEarBalls = static_cast<int>(nearBalls.size());
}

void ball::UnlinkFromNeighbours() {
    GameObject* self = &gameObject();
    for (const engine::Ref<GameObject>& n : nearBalls) {
        GameObject* g = n.Get();
        ball* gb = g && g != self ? g->GetComponent<ball>() : nullptr;
        if (gb) gb->Unlink(*self);
    }
    nearBalls.clear();
    countNEarBalls = 0;
}

void ball::UnlinkGone() {
    // Gone, or leaving: popping or falling.
    std::erase_if(nearBalls, [](const engine::Ref<GameObject>& x) {
        GameObject* o = x.Get();
        return !o || o->IsBeingDestroyed() || o->layer() == Layer::Default ||
               o->layer() == Layer::FallingBall;
    });
    countNEarBalls = static_cast<int>(nearBalls.size());
}

ball::SpecialsAfter ball::SetOffNeighbourSpecials() {
    auto firstTagged = [&](std::string_view tag) -> GameObject* {
        for (auto& r : nearBalls) {
            if (GameObject* g = r.Get(); g && g->tag == tag) return g;
        }
        return nullptr;
    };
    SpecialsAfter after;
    if (ShowsBoost(Booster::ThunderH)) {
        StartThunderParticle(transform().position().y);
        if (engine::Transform* t = transform().Find(ObjectName::ThunderH)) engine::Destroy(&t->gameObject());
        DestroyGridThunderBall();
        if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
    } else if (ShowsBoost(Booster::ThunderV)) {
        if (engine::Transform* t = transform().Find(ObjectName::ThunderV)) engine::Destroy(&t->gameObject());
        StartCoroutine(ThunderVBall());
        after.wait = 2;
    } else if (GameObject* fire = firstTagged(Tag::Fire)) {
        fire->SendMessage("DestroyGridFireBall");
    } else if (GameObject* thunder = firstTagged(Tag::Thunder)) {
        StartThunderParticle(thunder->transform().position().y);
        if (ball* tb = thunder->GetComponent<ball>()) tb->DestroyGridThunderBall();
    } else if (GameObject* plus = firstTagged(Tag::Plus3)) {
        // The plus-three ball pops and leaves three markers, a tenth of a second apart.
        plus->tag = Tag::Ball;
        after.plusAt = plus->transform().position();
        if (engine::Transform* wheel = plus->transform().Find(ObjectName::RotateWheel))
            engine::Destroy(&wheel->gameObject());
        DestroySingle(plus, 1e-12f);
        after.wait = 0.1f;
        after.plusMarkers = 3;
    }
    return after;
}

void ball::ShowPlusMarker(Vec3 at) {
    creatorBall* builder = creatorBall::Instance.Get();
    if (!builder || builder->plusBall.empty()) return;
    if (GameObject* marker = engine::Instantiate(builder->plusBall, at, engine::Quat::Identity()))
        marker->SendMessage("PlayAnim");
}

void ball::Wobble() {
    if (mainscript* m = mainscript::Instance.Get()) {
        m->animTable.clear();
        PlayHitAnim(transform().position(), m->animTable);
    }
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
    // Lists taken while the wave pushed balls aside (the pops right after a landing) may have
    // missed a neighbour that was out of reach for a moment.
    RelinkSlotNeighbours();
    co_await engine::WaitForSeconds(0.8f);
    if (setPositionOrigin) {
        if (GameObject* slot = busyMesh.Get()) transform().SetPosition(slot->transform().position());
        setPositionOrigin = false;
    }
}

// The landing's push on a Rounded level's wheel.
void ball::RotateWheel(engine::Vec3 target, engine::Vec3 position) {
    if (LockLevelRounded* wheel = LockLevelRounded::Instance.Get()) wheel->Rotate(target, position);
}
