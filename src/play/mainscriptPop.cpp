// The game controller's side of popping: the score and its popups, the combo and its rain, the
// scene objects the pops show (found by name when the controller's fields do not link them), and
// the pop of one object without score and the send-off of detached balls.
#include <algorithm>

#include "ball/ball.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/creatorBall.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play/ScorePopup.h"
#include "play/mainscript.h"
#include "ui/SoundBase.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Ref;

void mainscript::PopupScore(int value, engine::Vec3 pos) {
    score += value;
    if (TextObject* t = TextManager::Find(TextName::Scores)) t->UpdateInfor(std::to_string(score));
    // Nothing to show for a pop that scored nothing (every entry spared).
    if (value == 0) return;
    ScorePopup::Show(ScoreCanvas(), popupScore, value, pos);
}

void mainscript::SetComboCount(int v) {
    _ComboCount = v;
    engine::GameObject* rain = RainEffectObject();
    if (v <= 0) {
        DestroyBugs();
        if (rain) rain->SetActive(false);
        doubleScore = 1;
        return;
    }
    // The combo notes rise with the combo.
    SoundBase::Combo(std::clamp(v - 1, 0, 5));
    if (::creatorBall* cb = creatorBall.Get()) cb->CreateBug(lastBall, v);
    if (v >= 6) {
        if (rain) rain->SetActive(true);
        // The pots count double while it rains.
        doubleScore = 2;
    }
}

namespace {
// Inactive objects too (the rain and the praise wait hidden).
GameObject* Named(engine::Ref<GameObject>& field, const char* name) {
    if (GameObject* o = field.Get()) return o;
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (o->name == name && !o->IsBeingDestroyed()) {
            field = o;
            return o;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* mainscript::RainEffectObject() {
    return Named(rainEffect, ObjectName::RainEffect);
}

GameObject* mainscript::PerfectObject() {
    return Named(perfect, ObjectName::Perfect);
}

GameObject* mainscript::ScoreCanvas() {
    return Named(scoreCanvas_, ObjectName::ScoreCanvas);
}

void mainscript::destroy(GameObject* obj) {
    if (!obj) return;
    if (obj->name.starts_with(ObjectName::Ball)) obj->SetLayer(Layer::Default);
    engine::Log::Debug("{}", obj->name);
    ball* b = obj->GetComponent<ball>();
    // A ball already popping is not popped twice.
    if (!b || b->destroyed) return;
    b->SetDestroyed(true);
    b->growUp();
}

void mainscript::destroy(std::vector<Ref<GameObject>> b) {
    ::creatorBall* builder = ::creatorBall::Instance.Get();
    auto forget = [builder](ball* x) {
        if (builder)
            std::erase_if(builder->CreatedBalls, [x](const Ref<BoardBall>& r) { return r.Get() == x; });
    };
    for (const Ref<GameObject>& r : b) {
        GameObject* O = r.Get();
        ball* B = O ? O->GetComponent<ball>() : nullptr;
        if (!B) continue;
        if (!B->ballSpecial() || B->isAddTarget) {
            if (O->name.starts_with(ObjectName::Ball)) O->SetLayer(Layer::Default);
            if (B->destroyed) continue;
            B->StartFall();
            forget(B);
        } else {
            B->Fly();
            forget(B);
            engine::Log::Debug("Add In MainScript {}", O->name);
            TargetCounter += 1;
            B->isAddTarget = true;
            if (TextObject* t = TextManager::Find(TextName::Target)) t->UpdateInfor(TargetProgressText());
            if (LevelData::mode == ModeGame::Animals || LevelData::mode == ModeGame::Rounded)
                CreateCharacterFall(O->transform().position());
        }
    }
    CheckFreeChicken();
}
