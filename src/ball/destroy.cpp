#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "level/Grid.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "play/mainscript.h"

// The game controller's pop of one object, without score. Stand-in: the ball leaves the board
// and the factory at once; the pop animation and its effects come with matching and popping.
void mainscript::destroy(engine::GameObject* obj) {
    if (!obj) return;
    if (obj->name.starts_with("ball")) obj->SetLayer(0);
    engine::Log::Info("{}", obj->name);
    ball* b = obj->GetComponent<ball>();
    if (!b || b->destroyed) return;
    b->destroyed = true;
    if (::creatorBall* builder = ::creatorBall::Instance.Get()) {
        std::erase_if(builder->CreatedBalls, [b](const engine::Ref<ball>& r) { return r.Get() == b; });
        for (auto& s : builder->squares) {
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
