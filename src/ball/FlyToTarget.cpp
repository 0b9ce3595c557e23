#include "ball/ball.h"
#include "level/BallMeshRegister.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "play/mainscript.h"

void ball::Fly() {
    StartCoroutine(FlyToTarget());
}

engine::Sequence ball::FlyToTarget() {
    engine::GameObject& self = gameObject();
    mainscript* m = mainscript::Instance.Get();
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
        // Over the interface while the target display still counts up.
        if (m && m->TargetCounter < m->TotalTargets) sr->sortingLayerName = "UI layer";
        // What it carries (a panda, a key) flies on; a plain ball keeps its own look so that
        // the flight shows.
        bool carries = false;
        for (auto* r : self.GetComponentsInChildren<engine::SpriteRenderer>()) {
            carries = carries || (r != sr && !r->sprite.empty());
        }
        if (carries) sr->sprite.clear();
    }
    // Off the board, which may be gliding meanwhile: the display stays where it is.
    transform().SetParent(nullptr);
    engine::Vec3 from = transform().position();
    engine::AnimationCurve x;
    x.AddKey(0, from.x);
    x.AddKey(0.5f, 2.3f);
    engine::AnimationCurve y;
    y.AddKey(0, from.y);
    y.AddKey(0.2f, from.y - 1);
    y.AddKey(0.5f, 6);
    float start = engine::Time::time();
    float t = 0;
    do {
        co_await engine::WaitEndOfFrame();
        t = engine::Time::time() - start;
        transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
        transform().SetRotation(engine::Quat::AngleAxis(10, {0, 0, -1}) * transform().rotation());
    } while (t < 0.6f);
    if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
        factory->DestroyBall(this);
    else
        engine::Destroy(&gameObject());
}

void ball::SplashDestroy() {
    if (BallMeshRegister* factory = BallMeshRegister::instance.Get())
        factory->DestroyBall(this);
    else
        engine::Destroy(&gameObject());
}
