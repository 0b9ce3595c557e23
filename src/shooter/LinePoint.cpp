/*
 * Moves one preview dot and holds the board tests behind the landing prediction. DrawLine places
 * the dot and sets startPoint and nextPoint; Update then crawls from one to the other in a loop.
 * ScanBall asks MeetsBoard whether the path is stopped at the dot, and ScanMeshPlaceBall turns the
 * stopping dot into a slot through FreeSlotNear. The static helpers keep no state, so
 * DrawLine::PredictLanding can use them for points without dots.
 */
#include "shooter/LinePoint.h"

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "shooter/DrawLine.h"
#include "shooter/LaunchBox.h"

HEXPOP_COMPONENT(LinePoint);

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

void LinePoint::Start() {
    Vec2 w0 = DrawLine::waypoints[0];
    transform().SetPosition({w0.x, w0.y, 0});
    // Replaces a radius loaded from data, which keeps the dots' search equal to the kDefaultRadius
    // walk of DrawLine::PredictLanding.
    radius = kDefaultRadius;
    boxSecond = GameObject::Find(LaunchBox::kSecond);
}

void LinePoint::Update() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if ((startPoint - nextPoint).SqrLength() < 1e-10f) {
        if (sr) sr->SetEnabled(false);
        return;
    }
    Vec3 p = Vec3::MoveTowards(transform().position(), Vec3{nextPoint.x, nextPoint.y, 0},
                               speed * engine::Time::deltaTime());
    transform().SetPosition(p);
    if (GameObject* bar = EndBar.Get()) gameObject().SetActive(p.y < bar->transform().position().y);
    // On arrival the dot jumps back and starts over; at speed 1.25 a gap of 0.286 takes about 0.23
    // seconds.
    if ((p.xy() - nextPoint).SqrLength() < 1e-10f) transform().SetPosition({startPoint.x, startPoint.y, 0});
}

GameObject* LinePoint::NextBall() {
    if (GameObject* next = LaunchBox::Held(LaunchBox::kSecond)) return next;
    GameObject* box = GameObject::Find(LaunchBox::kSecond);
    Grid* g = box ? box->GetComponent<Grid>() : nullptr;
    return g ? g->busy.Get() : nullptr;
}

bool LinePoint::MeetsBoard(Vec2 at, float radius, const GameObject* next, bool* topBorder) {
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, radius)) {
        GameObject& o = c->gameObject();
        if (o.layer() == Layer::BallSearch) {
            ball* b = o.GetComponentInParent<ball>();
            if (!b) continue;
            auto* kind = b->GetComponent<ColorBallScript>();
            bool water = (kind && kind->mainColor == BallColor::water) || b->gameObject().tag == Tag::Water;
            // The first ball found decides alone: the next ball or a water ball answers false
            // without a look at the other overlaps.
            if (&b->gameObject() == next || water) return false;
            return !b->destroyed;
        }
        if (o.name == ObjectName::TopBorder && LevelData::mode != ModeGame::Rounded) {
            if (topBorder) *topBorder = true;
            return true;
        }
    }
    return false;
}

GameObject* LinePoint::FreeSlotNear(Vec2 at) {
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(at, kSlotRadius, Layer::Mask(Layer::Mesh))) {
        GameObject& slot = c->gameObject();
        Grid* g = slot.GetComponent<Grid>();
        if (!g || g->busy) continue;
        float d = Vec2::Distance(slot.transform().position().xy(), at);
        // Colliders are what must touch the circle, so a centre may lie beyond kSlotRadius; the
        // nearest centre wins and a tie keeps the earlier slot.
        if (!best || d < bestDistance) {
            best = &slot;
            bestDistance = d;
        }
    }
    return best;
}

bool LinePoint::ScanBall(GameObject& dot) {
    GameObject* next = LaunchBox::Held(LaunchBox::kSecond);
    if (!next) {
        GameObject* box = boxSecond.Get();
        Grid* g = box ? box->GetComponent<Grid>() : nullptr;
        next = g ? g->busy.Get() : nullptr;
    }
    bool top = false;
    bool met = MeetsBoard(dot.transform().position().xy(), radius, next, &top);
    if (top) {
        // Set but not cleared here, so one dot at the top border is enough.
        if (creatorBall* cb = creatorBall::Instance.Get()) cb->topBorderBall = true;
    }
    return met;
}

void LinePoint::ScanMeshPlaceBall() {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) return;
    GameObject* best = FreeSlotNear(transform().position().xy());
    // With no free slot in range, targetBall and the marker keep their earlier values.
    if (!best) return;
    cb->targetBall = best;
    GameObject* gps = cb->ballGPS.Get();
    if (GameObject* held = LaunchBox::Held(LaunchBox::kCatapult)) {
        if (ball* b = held->GetComponent<ball>()) b->stopBallNearTarget = true;
        auto* from = held->GetComponent<engine::SpriteRenderer>();
        auto* to = gps ? gps->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (from && to) to->sprite = from->sprite;
    }
    // Without a held ball the marker still moves but keeps its last sprite.
    if (gps) gps->transform().SetPosition(best->transform().position());
}
