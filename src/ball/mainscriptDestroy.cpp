// The game controller's pops: one object without score, and the send-off of detached balls.
#include <algorithm>

#include "ball/ball.h"
#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/Log.h"
#include "play/mainscript.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;
using engine::Ref;

void mainscript::destroy(GameObject* obj) {
    if (!obj) return;
    // Leaving the board layer at once means connectNearTopBalls() no longer finds this ball as a
    // support, even before its pop has finished.
    if (obj->name.starts_with("ball")) obj->SetLayer(0);
    engine::Log::Debug("{}", obj->name);
    ball* b = obj->GetComponent<ball>();
    // A ball already popping is not popped twice.
    if (!b || b->destroyed) return;
    // Set before growUp(), so that a second call for the same ball stops at the check above and
    // starts no second pop.
    b->SetDestroyed(true);
    b->growUp();
}

void mainscript::destroy(std::vector<Ref<GameObject>> b) {
    ::creatorBall* builder = ::creatorBall::Instance.Get();
    auto forget = [builder](ball* x) {
        if (builder) std::erase_if(builder->CreatedBalls, [x](const Ref<ball>& r) { return r.Get() == x; });
    };
    for (const Ref<GameObject>& r : b) {
        GameObject* O = r.Get();
        ball* B = O ? O->GetComponent<ball>() : nullptr;
        if (!B) continue;
        // Plain balls fall, and so do special ones already counted. A special ball not yet counted
        // flies instead and is marked, so passing it in again takes this branch and leaves
        // TargetCounter alone.
        if (!B->ballSpecial() || B->isAddTarget) {
            if (O->name.starts_with("ball")) O->SetLayer(0);
            if (B->destroyed) continue;
            B->StartFall();
            forget(B);
        } else {
            B->Fly();
            forget(B);
            engine::Log::Debug("Add In MainScript {}", O->name);
            TargetCounter += 1;
            B->isAddTarget = true;
            if (TextObject* t = TextManager::Find("Target")) t->UpdateInfor(TargetProgressText());
            if (LevelData::mode == ModeGame::Animals || LevelData::mode == ModeGame::Rounded)
                CreateCharacterFall(O->transform().position());
        }
    }
    // Runs once after the whole list, when TargetCounter already includes every ball counted
    // above.
    CheckFreeChicken();
}
