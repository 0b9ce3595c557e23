// The landing's slot choice and the flight's contact sweep.
#include <algorithm>
#include <array>
#include <cmath>

#include "ball/ball.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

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
    return o->layer() == engine::Layers::NameToLayer("Ball") && (!b || (!b->falling && !b->destroyed));
}

}  // namespace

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
    auto found = engine::Physics2D::OverlapCircleAll(at, r, 1u << 10);
    if (found.size() >= 8) found = engine::Physics2D::OverlapCircleAll(at, r * 0.5f, 1u << 10);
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
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(here, 2.f * cb.box_width, 1u << 10)) {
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
        int ballLayer = engine::Layers::NameToLayer("Ball");
        GameObject* self = &gameObject();
        for (int i = 1; i <= steps && setTarget; ++i) {
            Vec3 p = from + (now - from) * (static_cast<float>(i) / static_cast<float>(steps));
            for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(p.xy(), radius)) {
                GameObject& o = c->gameObject();
                bool boardBall =
                    o.layer() == ballLayer && &o != self && o.name.find("ball") != std::string::npos;
                if (!boardBall && o.name != "TopBorder") continue;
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
