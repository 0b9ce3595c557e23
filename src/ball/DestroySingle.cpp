/*
 * Pops one ball for a flat 10 points, starting its explode coroutine and marking it through
 * SetDestroyed. Once that has set the destroyed flag, a repeat call returns early.
 */
#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "play/mainscript.h"

void ball::DestroySingle(engine::GameObject* obj, float /*speed*/) {
    if (!obj) return;
    ball* ob = obj->GetComponent<ball>();
    // A ball already popping is not popped (nor scored) twice.
    if (!ob || ob->destroyed) return;
    if (obj->name.starts_with("ball") && !isChainBall) obj->SetLayer(0);
    if (ob->isSpiderBall) {
        auto* kind = obj->GetComponent<ColorBallScript>();
        if (kind && kind->IsSpiderActive()) DestroySpider(obj);
    }
    ob->StartCoroutine(ob->explode());
    ob->SetDestroyed(true);
    if (mainscript* m = mainscript::Instance.Get()) m->PopupScore(10, transform().position());
}
