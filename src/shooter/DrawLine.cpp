/*
 * Keeps the aim preview up to date and answers where a shot would land. While ShootFx reports
 * isReadyShoot, Update casts a path towards MousePoint through TracePath, stores its ends in the
 * static waypoints, and GeneratePositionsPoints lays two rows of dots along them, testing the
 * board at each dot with LinePoint::ScanBall. The first counted dot that meets something picks the
 * slot for creatorBall's targetBall. PredictLanding repeats the trace and the walk without
 * touching dots or waypoints, and reaches the launch code through the two LaunchControls hooks.
 * Both hooks need Instance to be set before they can give a result.
 */
#include "shooter/DrawLine.h"

#include <optional>

#include "ball/LaunchControls.h"
#include "level/ColorBallScript.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "play/mainscript.h"
#include "shooter/LaunchBox.h"
#include "shooter/LinePoint.h"
#include "shooter/ShootFx.h"

HEXPOP_COMPONENT(DrawLine);

// A shot takes its aim point and its landing prediction from the aim preview.
static const bool kAimForShots = [] {
    // Registered during static initialization, before a scene has a DrawLine, so both hooks look
    // up Instance on every call and return empty when there is no preview; this one also does when
    // MousePoint is gone.
    LaunchControls::aimPoint = []() -> std::optional<engine::Vec2> {
        DrawLine* preview = DrawLine::Instance.Get();
        engine::GameObject* aim = preview ? preview->MousePoint.Get() : nullptr;
        if (!aim) return std::nullopt;
        return aim->transform().position().xy();
    };
    LaunchControls::predictLanding = [](engine::Vec2 aim) -> engine::GameObject* {
        DrawLine* preview = DrawLine::Instance.Get();
        return preview ? preview->PredictLanding(aim) : nullptr;
    };
    return true;
}();

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

void SetSpriteShown(GameObject* o, bool shown) {
    if (!o) return;
    if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(shown);
}

bool IsWater(const GameObject& o) {
    auto* kind = o.GetComponent<ColorBallScript>();
    return o.tag == Tag::Water || (kind && kind->mainColor == BallColor::water);
}

// An empty result, from an empty launch box or a ball without a SpriteRenderer, makes PlaceDot
// leave each dot's sprite as it is.
std::string HeldBallSprite() {
    GameObject* b = LaunchBox::Held(LaunchBox::kCatapult);
    auto* sr = b ? b->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sr ? sr->sprite : std::string();
}

}  // namespace

void DrawLine::Awake() {
    Instance = this;
}

void DrawLine::Start() {
    Instance = this;
    if (!line) line = GetComponent<engine::LineRenderer>();
    Vec3 here = transform().position();
    auto makeDots = [&](std::vector<engine::Ref<GameObject>>& row, int count, const char* prefix) {
        row.clear();
        // A failed Instantiate ends the row early, so a row can be shorter than kDots or kDots2;
        // GeneratePositionsPoints therefore checks its size as well.
        for (int i = 0; i < count; ++i) {
            GameObject* dot = engine::Instantiate(pointer, here, engine::Quat::Identity(), &gameObject());
            if (!dot) return;
            dot->name = prefix + std::to_string(i);
            if (auto* lp = dot->GetComponent<LinePoint>()) lp->EndBar = EndBar;
            row.emplace_back(dot);
        }
    };
    makeDots(pointers, kDots, ObjectName::AimDot);
    makeDots(pointers2, kDots2, ObjectName::AimDotBounced);
    // The launch point first, so that placing the dots once does not work from the waypoints of
    // an earlier scene.
    waypoints[0] = here.xy();
    // The two ends coincide, so the second segment has length 0 and the trial placement puts no
    // dots in pointers2.
    waypoints[1] = here.xy() + Vec2{0, 5};
    waypoints[2] = waypoints[1];
    GeneratePositionsPoints();
    HidePoints();
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        cb->ResetScan();
        GameObject* gps = cb->ballGPS.Get();
        if (GameObject* look = markerLook.Get(); look && gps) {
            look->transform().SetParent(&gps->transform(), false);
            look->transform().SetLocalPosition({0, 0, 0});
        }
    }
}

void DrawLine::HidePoints() {
    for (auto& p : pointers) SetSpriteShown(p.Get(), false);
    for (auto& p : pointers2) SetSpriteShown(p.Get(), false);
}

void DrawLine::Update() {
    ShootFx* fx = ShootFx::instance.Get();
    draw = fx && fx->isReadyShoot;
    if (!draw) {
        lastMousePos = {};
        HidePoints();
        return;
    }
    // A stopped control freezes the preview: the dots stay as last placed, whereas a launcher that
    // is not ready hides them.
    if (mainscript::StopControl) return;
    GameObject* aim = MousePoint.Get();
    if (!aim) return;
    Vec2 a = aim->transform().position().xy();
    lastMousePos = {a.x, a.y, 0};
    Vec3 here = transform().position();
    engine::LineRenderer* l = line.Get();
    if (l && l->points.size() != 3) l->points.assign(3, here);
    if (l) l->points[0] = here;
    waypoints[0] = here.xy();

    Trace trace = TracePath(waypoints[0], a);
    if (trace.crossed) {
        waypoints[1] = trace.end1;
        waypoints[2] = trace.end2;
        if (trace.wall) addAngle = trace.end1.x < 0 ? 0.f : 180.f;
        if (l) {
            l->points[1] = trace.wall ? Vec3{a.x, a.y, 0} : Vec3{trace.end1.x, trace.end1.y, 0};
            l->points[2] = Vec3{trace.end2.x, trace.end2.y, 0};
        }
    }
    if (!startAnim) GeneratePositionsPoints();
}

// Takes the first side wall or non-water ball in hit order, so it relies on LinecastAll giving the
// nearest hit first. With no hits, crossed stays false and both ends are zero, so callers must
// test crossed before using them.
DrawLine::Trace DrawLine::TracePath(Vec2 from, Vec2 aim) {
    Trace t;
    Vec2 d = (aim - from).Normalized();
    Vec2 far = from + d * kReach;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(from, far)) {
        t.crossed = true;
        Vec2 h = hit.point;
        GameObject& o = hit.collider->gameObject();
        if (o.layer() == Layer::Border && o.name != ObjectName::GameOverBorder &&
            o.name != ObjectName::RoundedLevelBorder) {
            // A side wall: the path goes on mirrored, as the ball bounces.
            t.wall = true;
            t.end1 = h;
            t.end2 = Vec2{-d.x, d.y} * 100.f;
            return t;
        }
        // A water ball is popped by the shot, which flies on: the path goes on past it.
        if (o.layer() == Layer::Ball && !IsWater(o)) {
            t.end1 = t.end2 = h;
            return t;
        }
        // Reached for a water ball or a collider that does not stop the path. Equal ends leave the
        // second segment empty; the loop goes on, so a later ball or wall still replaces them.
        t.end1 = t.end2 = far;
    }
    return t;
}

// Keep the step, the two skipped dots and the radius in line with GeneratePositionsPoints and
// LinePoint::ScanBall, or the slot taken at launch will differ from the one the marker showed.
GameObject* DrawLine::PredictLanding(Vec2 aim) const {
    Vec2 from = transform().position().xy();
    Trace trace = TracePath(from, aim);
    if (!trace.crossed) return nullptr;
    GameObject* next = LinePoint::NextBall();
    // The dots' walk of GeneratePositionsPoints, without the dots.
    auto walk = [&](Vec2 a, Vec2 b, int count, int firstCounted) -> std::optional<Vec2> {
        Vec2 seg = b - a;
        float len = seg.Length();
        Vec2 dir = seg.Normalized();
        for (int i = 0; i < count; ++i) {
            float s = static_cast<float>(i) * kDotStep;
            // A step exactly at the segment's end is left out: for a length of 1 the steps 0,
            // 0.286, 0.571 and 0.857 count and 1.143 does not. A zero-length segment gives none.
            if (!(len > s)) continue;
            Vec2 p = a + dir * s;
            if (i >= firstCounted && LinePoint::MeetsBoard(p, LinePoint::kDefaultRadius, next)) return p;
        }
        return std::nullopt;
    };
    std::optional<Vec2> at = walk(from, trace.end1, kDots, 2);
    // Unless a wall was hit, end1 equals end2 and this second walk has no steps to test.
    if (!at) at = walk(trace.end1, trace.end2, kDots2, 0);
    return at ? LinePoint::FreeSlotNear(*at) : nullptr;
}

LinePoint* DrawLine::PlaceDot(GameObject* dot, GameObject* previous, Vec2 pos,
                              const std::string& ballSprite) {
    if (!dot) return nullptr;
    dot->transform().SetPosition({pos.x, pos.y, 0});
    GameObject* bar = EndBar.Get();
    dot->SetActive(!bar || pos.y < bar->transform().position().y);
    auto* sr = dot->GetComponent<engine::SpriteRenderer>();
    if (sr) sr->SetEnabled(true);
    if (sr && !ballSprite.empty()) sr->sprite = ballSprite;
    dot->transform().SetLocalScale({0.1f, 0.1f, 1});
    auto* lp = dot->GetComponent<LinePoint>();
    // Equal points mean no movement, and LinePoint::Update hides such a dot. Placing the next dot
    // moves this nextPoint on, so the last dot placed in a row keeps equal points and disappears
    // at its next update.
    if (lp) lp->startPoint = lp->nextPoint = pos;
    if (previous) {
        if (auto* prev = previous->GetComponent<LinePoint>()) prev->nextPoint = pos;
    }
    return lp;
}

void DrawLine::GeneratePositionsPoints() {
    HidePoints();
    positionScanBall = -1;
    positionScanRow = 0;
    std::string sprite = HeldBallSprite();

    Vec2 seg1 = waypoints[1] - waypoints[0];
    float len1 = seg1.Length();
    Vec2 dir1 = seg1.Normalized();
    for (int i = 0; i < kDots && i < static_cast<int>(pointers.size()); ++i) {
        float s = static_cast<float>(i) * kDotStep;
        if (!(len1 > s)) continue;
        GameObject* dot = pointers[static_cast<size_t>(i)].Get();
        GameObject* prev = i > 0 ? pointers[static_cast<size_t>(i - 1)].Get() : nullptr;
        LinePoint* lp = PlaceDot(dot, prev, waypoints[0] + dir1 * s, sprite);
        if (!lp) continue;
        // The first two dots overlap the launcher ball itself.
        if (lp->ScanBall(*dot) && i >= 2 && positionScanBall == -1) {
            // ScanBall stands first in the condition, so it runs for every dot placed, even past
            // the hit, and may set topBorderBall there.
            positionScanBall = i;
            positionScanRow = 1;
        }
        // The dot that met something stays visible as the end of the row; in the second row it is
        // hidden too.
        if (positionScanBall != -1 && i > positionScanBall) SetSpriteShown(dot, false);
    }

    Vec2 seg2 = waypoints[2] - waypoints[1];
    float len2 = seg2.Length();
    Vec2 dir2 = seg2.Normalized();
    for (int i = 0; i < kDots2 && i < static_cast<int>(pointers2.size()); ++i) {
        float s = static_cast<float>(i) * kDotStep;
        if (!(len2 > s)) continue;
        GameObject* dot = pointers2[static_cast<size_t>(i)].Get();
        GameObject* prev = i > 0 ? pointers2[static_cast<size_t>(i - 1)].Get() : nullptr;
        LinePoint* lp = PlaceDot(dot, prev, waypoints[1] + dir2 * s, sprite);
        if (!lp) continue;
        // A hit in the first row hides the whole second row and keeps its index; only without one
        // can this row supply positionScanBall.
        if (lp->ScanBall(*dot) || positionScanBall != -1) {
            if (positionScanBall == -1) {
                positionScanBall = i;
                positionScanRow = 2;
            }
            SetSpriteShown(dot, false);
        }
    }

    creatorBall* cb = creatorBall::Instance.Get();
    // While a shot flies the marker and targetBall keep the prediction made for it.
    if (!cb || cb->prevScanMesh) return;
    if (positionScanBall == -1) {
        cb->ResetScan();
        return;
    }
    auto& row = positionScanRow == 2 ? pointers2 : pointers;
    if (GameObject* dot = row[static_cast<size_t>(positionScanBall)].Get()) {
        if (auto* lp = dot->GetComponent<LinePoint>()) lp->ScanMeshPlaceBall();
    }
}
