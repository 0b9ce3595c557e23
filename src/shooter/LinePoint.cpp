#include "shooter/LinePoint.h"

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Layers.h"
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
    if ((p.xy() - nextPoint).SqrLength() < 1e-10f) transform().SetPosition({startPoint.x, startPoint.y, 0});
}

bool LinePoint::ScanBall(GameObject& dot) {
    int searchLayer = engine::Layers::NameToLayer("BallSearch");
    GameObject* next = LaunchBox::Held(LaunchBox::kSecond);
    if (!next) {
        GameObject* box = boxSecond.Get();
        Grid* g = box ? box->GetComponent<Grid>() : nullptr;
        next = g ? g->busy.Get() : nullptr;
    }
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(dot.transform().position().xy(), radius)) {
        GameObject& o = c->gameObject();
        if (o.layer() == searchLayer) {
            ball* b = o.GetComponentInParent<ball>();
            if (!b) continue;
            auto* kind = b->GetComponent<ColorBallScript>();
            bool water = (kind && kind->mainColor == BallColor::water) || b->gameObject().tag == "water";
            if (&b->gameObject() == next || water) return false;
            return !b->destroyed;
        }
        if (o.name == "TopBorder" && LevelData::mode != ModeGame::Rounded) {
            if (creatorBall* cb = creatorBall::Instance.Get()) cb->topBorderBall = true;
            return true;
        }
    }
    return false;
}

void LinePoint::ScanMeshPlaceBall() {
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) return;
    Vec2 here = transform().position().xy();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(here, kSlotRadius, 1u << 10)) {
        GameObject& slot = c->gameObject();
        Grid* g = slot.GetComponent<Grid>();
        if (!g || g->busy) continue;
        float d = Vec2::Distance(slot.transform().position().xy(), here);
        if (!best || d < bestDistance) {
            best = &slot;
            bestDistance = d;
        }
    }
    if (!best) return;
    cb->targetBall = best;
    GameObject* gps = cb->ballGPS.Get();
    if (GameObject* held = LaunchBox::Held(LaunchBox::kCatapult)) {
        if (ball* b = held->GetComponent<ball>()) b->stopBallNearTarget = true;
        auto* from = held->GetComponent<engine::SpriteRenderer>();
        auto* to = gps ? gps->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (from && to) to->sprite = from->sprite;
    }
    if (gps) gps->transform().SetPosition(best->transform().position());
}
