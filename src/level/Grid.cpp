#include "level/Grid.h"

#include "ball/ball.h"
#include "level/LevelData.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "shooter/bouncer.h"

HEXPOP_COMPONENT(Grid);

using engine::GameObject;

namespace {
// The win toss belongs to the ball; it is reached by name so that the launcher does not depend
// on how the toss is built.
void HandToWinToss(GameObject* b) {
    if (b) b->SendMessage("Win");
}
}  // namespace

void Grid::Awake() {
    // The role follows the box's scene name; slots are named by the slot pool and never match.
    const std::string& n = gameObject().name;
    role_ = n == kCatapult ? Role::Catapult : n == kSecond ? Role::Second : Role::Slot;
}

void Grid::Start() {
    stillHaveBalls = true;
}

Grid* Grid::RecordOf(const engine::Ref<GameObject>& box) {
    GameObject* o = box.Get();
    return o ? o->GetComponent<Grid>() : nullptr;
}

void Grid::Update() {
    if (role_ == Role::Catapult)
        UpdateCatapult();
    else if (role_ == Role::Second)
        UpdateSecond();
}

void Grid::UpdateCatapult() {
    if (GameObject* held = busy.Get()) {
        // The shot has begun (or the ball is on its way): the launch box is free for the next.
        ball* b = held->GetComponent<ball>();
        if (b && (b->setTarget || !b->ballShoot)) busy = nullptr;
        return;
    }
    Grid* second = RecordOf(boxSecond);
    GameObject* next = second ? second->busy.Get() : nullptr;
    if (next) {
        if (auto* clip = next->GetComponent<engine::Animation>()) clip->Stop();
        // Taken over first, so that the hop's colour refresh sees the launch box holding it.
        busy = next;
        second->busy = nullptr;
        stillHaveBalls = true;
        if (GamePlay::Status() == GameState::Win) {
            HandToWinToss(next);
        } else if (auto* hop = next->GetComponent<bouncer>()) {
            hop->bounceToCatapult(transform().position());
        }
    } else if (LevelData::LimitAmount() <= 0) {
        stillHaveBalls = false;
    }
}

void Grid::UpdateSecond() {
    if (busy) return;
    GameState s = GamePlay::Status();
    if (s != GameState::Playing && s != GameState::Win && s != GameState::WaitForTarget2) return;
    mainscript* controller = mainscript::Instance.Get();
    if (!controller) return;
    engine::Vec3 at = transform().position();
    if (s == GameState::Win) {
        if (Grid* launch = RecordOf(boxCatapult)) at = launch->transform().position();
    }
    GameObject* made = controller->createFirstBall(at);
    busy = made;
    if (made) {
        if (s == GameState::Win) {
            HandToWinToss(made);
            busy = nullptr;
        } else if (auto* clip = made->GetComponent<engine::Animation>()) {
            clip->Play("move_from_left");
        }
    }
    onCreateBall.Raise();
}

void Grid::OnWin() {
    if (role_ == Role::Slot) return;
    if (GameObject* held = busy.Get()) {
        HandToWinToss(held);
        busy = nullptr;
    }
}
