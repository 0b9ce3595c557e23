// The colour match of a ball that has just come to rest, and the pop of the matched list.
#include <algorithm>

#include "ball/ball.h"
#include "level/ColorBallScript.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "platform/anim/Animation.h"
#include "platform/core/Scene.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;

bool ball::findInArray(const std::vector<Ref<GameObject>>& b, const GameObject* destObj) {
    return std::any_of(b.begin(), b.end(),
                       [destObj](const Ref<GameObject>& r) { return r.Get() == destObj; });
}

void ball::checkNearestColor() {
    GameObject& self = gameObject();
    // A rainbow on the board matches whatever lands.
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (o->layer() == Layer::Ball && o->name.find(ObjectName::Rainbow) != std::string::npos)
            o->tag = self.tag;
    }
    std::vector<Ref<GameObject>> b{&self};
    connectNearBalls();
    // A copy: growing the list from a neighbour never changes this ball's own list, but a
    // neighbour found alone may fall and be unlinked.
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* e = r.Get();
        if (!e || e == &self || e->tag != self.tag) continue;
        ball* eb = e->GetComponent<ball>();
        // A chained ball next to the new one holds: it is only unchained when reached further out.
        if ((eb && eb->isChainBall) || findInArray(b, e)) continue;
        b.emplace_back(e);
        if (eb) eb->checkNextNearestColor(b, 0);
    }
    mainscript* m = mainscript::Instance.Get();
    if (b.size() >= 3) {
        if (m) m->SetComboCount(m->ComboCount() + 1);
        destroy(b, 0.00001f, false);
    } else {
        if (m) m->SetComboCount(0);
        SpiderBallCheck();
    }
    b.clear();
    if (m) m->dropingDown = false;
    FindLight(&self);
}

void ball::checkNextNearestColor(std::vector<Ref<GameObject>>& b, int counter) {
    GameObject& self = gameObject();
    for (const Ref<GameObject>& r : std::vector<Ref<GameObject>>(nearBalls)) {
        GameObject* e = r.Get();
        if (!e || e == &self || e->tag != self.tag || findInArray(b, e)) continue;
        b.emplace_back(e);
        if (ball* eb = e->GetComponent<ball>()) eb->checkNextNearestColor(b, counter + 1);
    }
}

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
                else
                    // The clip's end spins the web; without a clip the web is spun at once.
                    kind->EndSpiderAnimation();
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
