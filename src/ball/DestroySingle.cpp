// Stand-ins until matching and popping land: a popped ball leaves the board at once, without the
// pop animation, score popup or spider rules.
#include <algorithm>

#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "level/Grid.h"
#include "level/creatorBall.h"

void ball::DestroySingle(engine::GameObject* obj, float /*speed*/) {
    if (!obj) return;
    if (obj->name.starts_with("ball") && !isChainBall) obj->SetLayer(0);
    ball* b = obj->GetComponent<ball>();
    if (!b || b->destroyed) return;
    b->destroyed = true;
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        std::erase_if(cb->CreatedBalls, [b](const engine::Ref<ball>& r) { return r.Get() == b; });
        for (auto& s : cb->squares) {
            engine::GameObject* slot = s.Get();
            Grid* g = slot ? slot->GetComponent<Grid>() : nullptr;
            if (g && g->busy.Get() == obj) g->busy = nullptr;
        }
    }
    if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
        factory->DestroyBall(b);
    else
        engine::Destroy(obj);
}

void ball::destroy(std::vector<engine::Ref<engine::GameObject>> b, float speed, bool /*isColorBall*/) {
    for (auto& r : b) DestroySingle(r.Get(), speed);
}
