/*
 * Moves balls through the launcher's queue by passing the `busy` reference between the Grids of
 * two boxes. On its update the launch box lets go of a ball whose shot has begun or, when empty,
 * takes the second box's ball; the second box, when empty, gets a new one from the controller. A
 * null `busy` is thus the signal that drives every refill.
 */
#include "shooter/LaunchBox.h"

#include <string_view>

#include "ball/ball.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "shooter/bouncer.h"

HEXPOP_COMPONENT(LaunchBox);

using engine::GameObject;

GameObject* LaunchBox::Box(const char* name) {
    if (mainscript* m = mainscript::Instance.Get()) {
        std::string_view n = name;
        GameObject* o = n == kCatapult ? m->boxCatapult.Get() : n == kSecond ? m->boxSecond.Get() : nullptr;
        if (o) return o;
    }
    return GameObject::Find(name);
}

GameObject* LaunchBox::Held(const char* name) {
    GameObject* box = Box(name);
    Grid* g = box ? box->GetComponent<Grid>() : nullptr;
    return g ? g->busy.Get() : nullptr;
}

void LaunchBox::Awake() {
    // The role follows the box's scene name.
    std::string_view n = gameObject().name;
    role_ = n == kCatapult ? Role::Catapult : n == kSecond ? Role::Second : Role::None;
}

Grid* LaunchBox::RecordOf(const engine::Ref<GameObject>& box) {
    GameObject* o = box.Get();
    return o ? o->GetComponent<Grid>() : nullptr;
}

void LaunchBox::Update() {
    Grid* self = GetComponent<Grid>();
    if (!self) return;
    if (role_ == Role::Catapult)
        UpdateCatapult(*self);
    else if (role_ == Role::Second)
        UpdateSecond(*self);
}

void LaunchBox::UpdateCatapult(Grid& self) {
    if (GameObject* held = self.busy.Get()) {
        // The shot has begun (or the ball is on its way): the launch box is free for the next.
        ball* b = held->GetComponent<ball>();
        if (b && (b->setTarget || !b->ballShoot)) self.busy = nullptr;
        // Refilling waits for a later update, even when the ball was released just now.
        return;
    }
    Grid* second = RecordOf(self.boxSecond);
    GameObject* next = second ? second->busy.Get() : nullptr;
    if (next) {
        if (auto* clip = next->GetComponent<engine::Animation>()) clip->Stop();
        // Taken over first, so that the hop's colour refresh sees the launch box holding it.
        self.busy = next;
        // Emptying the second box is what lets its next UpdateSecond create a ball.
        second->busy = nullptr;
        Grid::stillHaveBalls = true;
        if (GamePlay::Status() == GameState::Win) {
            next->SendMessage("Win");
        } else if (auto* hop = next->GetComponent<bouncer>()) {
            hop->bounceToCatapult(transform().position());
        }
    } else if (LevelData::LimitAmount() <= 0) {
        // The flag falls only with both boxes empty and the limit at 0 or less.
        Grid::stillHaveBalls = false;
    }
}

void LaunchBox::UpdateSecond(Grid& self) {
    if (self.busy) return;
    GameState s = GamePlay::Status();
    if (s != GameState::Playing && s != GameState::Win && s != GameState::WaitForTarget2) return;
    mainscript* controller = mainscript::Instance.Get();
    if (!controller) return;
    engine::Vec3 at = transform().position();
    if (s == GameState::Win) {
        // After a win balls start from the launch box and, as `busy` is cleared again below, one
        // is created on each update while the controller supplies them.
        if (Grid* launch = RecordOf(self.boxCatapult)) at = launch->transform().position();
    }
    GameObject* made = controller->createFirstBall(at);
    self.busy = made;
    if (made) {
        if (s == GameState::Win) {
            made->SendMessage("Win");
            self.busy = nullptr;
        } else if (auto* clip = made->GetComponent<engine::Animation>()) {
            clip->Play("move_from_left");
        }
    }
    // Raised even when createFirstBall returned nothing; `busy` is then null and the next update
    // tries again.
    Grid::onCreateBall.Raise();
}
