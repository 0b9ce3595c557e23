/*
 * Two depth-first searches over neighbouring balls, both using the controller's connectedBalls as
 * result and as visited list. One finds neighbours with a physics overlap, the other through each
 * ball's nearBalls. Neither empties the list, so balls already in it when a search starts are
 * skipped and not searched through.
 */
#include <algorithm>

#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

namespace {
bool Lists(const std::vector<Ref<ball>>& list, const ball* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<ball>& r) { return r.Get() == b; });
}
}  // namespace

// Each ball is listed before the recursion enters it, which is what ends the search on rings of
// balls. The starting ball does not list itself; it gets in when a neighbour's search reaches back
// to it.
void ball::connectNearTopBalls() {
    mainscript* m = mainscript::Instance.Get();
    if (!m) return;
    float radius = BallMeshRegister::instance ? BallMeshRegister::instance->GetRadiusSearch() : 0.38f;
    // Physical contact on the board layer: balls popping (layer 0) or falling (13) hold nothing.
    auto hits = engine::Physics2D::OverlapCircleAll(transform().position().xy(), radius,
                                                    engine::Layers::GetMask({"Ball"}));
    std::vector<Ref<GameObject>> found;
    for (engine::Collider2D* c : hits) found.emplace_back(&c->gameObject());
    for (const Ref<GameObject>& r : found) {
        GameObject* o = r.Get();
        if (!o || o == &gameObject()) continue;
        ball* C = o->GetComponent<ball>();
        if (!C || Lists(m->connectedBalls, C)) continue;
        m->connectedBalls.emplace_back(C);
        C->connectNearTopBalls();
        C->connectTopBalls = true;
    }
}

void ball::GetConnectedBalls() {
    mainscript* m = mainscript::Instance.Get();
    if (!m) return;
    connectNearBalls();
    // Walks a copy, because the recursion can come back to this ball, and connectNearBalls() may
    // then change nearBalls under the loop.
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* o = r.Get();
        if (!o || o == &gameObject()) continue;
        ball* C = o->GetComponent<ball>();
        if (!C || Lists(m->connectedBalls, C)) continue;
        m->connectedBalls.emplace_back(C);
        C->GetConnectedBalls();
    }
}
