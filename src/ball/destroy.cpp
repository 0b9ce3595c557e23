#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "platform/anim/Animation.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

void ball::destroy(std::vector<Ref<GameObject>> b, float speed, bool isColorBall) {
    if (!isColorBall) {
        // Spiders and the balls next to them are spared: their entries become empty.
        std::vector<GameObject*> spiders;
        for (const Ref<GameObject>& r : b) {
            GameObject* e = r.Get();
            ball* eb = e ? e->GetComponent<ball>() : nullptr;
            if (eb && eb->isSpiderBall) spiders.push_back(e);
        }
        for (GameObject* S : spiders) {
            ball* sb = S->GetComponent<ball>();
            auto* kind = S->GetComponent<ColorBallScript>();
            if (kind && !kind->IsSpiderActive()) {
                if (auto* clip = S->GetComponent<engine::Animation>(); clip && clip->GetClip("spider"))
                    clip->Play("spider");
            }
            for (Ref<GameObject>& r : b) {
                GameObject* e = r.Get();
                if (e && (e == S || findInArray(sb->nearBalls, e))) r = nullptr;
            }
        }
    }
    // The controller owns the sequence: this ball may pop (and go) while it waits.
    engine::Component* owner = mainscript::Instance.Get();
    if (!owner || !owner->gameObject().activeInHierarchy()) owner = this;
    owner->StartCoroutine(DestroyCor(this, std::move(b), speed));
}
