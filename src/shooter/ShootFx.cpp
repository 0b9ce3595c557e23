/*
 * Turns pointer input into the cannon's aim and the characters' animations. Update starts an aim
 * on a press outside the interface, turns the head while the pointer is held, and on release plays
 * the throw and ends the aim. isReadyShoot carries the aim from frame to frame, and preventShoot
 * makes a release do nothing for a while. The ball is not launched here: the flash waits for
 * ball::onBallLaunched, so it follows real launches and not releases. The end poses swap the
 * thrower for a second character object.
 */
#include "shooter/ShootFx.h"

#include <algorithm>
#include <cmath>

#include "ball/ball.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Quat.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "shooter/Button.h"
#include "shooter/InputWrapper.h"

HEXPOP_COMPONENT(ShootFx);

using engine::Input;

void ShootFx::Awake() {
    instance = this;
    // The end pose starts hidden; VisibleFoxThrow swaps the two characters later.
    if (engine::SkeletonAnimation* s = foxWinLose.Get()) s->gameObject().SetActive(false);
}

void ShootFx::Start() {
    // Listening with this shooter as owner: the listener goes when the shooter does.
    ball::onBallLaunched.Add(
        [this](engine::GameObject*) {
            // Activating it is enough: Shot plays from its OnEnable and hides the object again at
            // the end.
            if (engine::GameObject* flash = shotEffect.Get()) flash->SetActive(true);
        },
        this);
}

float ShootFx::AimAngle(engine::Vec3 head, engine::Vec3 pointer) {
    float dx = pointer.x - head.x, dy = pointer.y - head.y;
    // With -dx first and dy second, atan2 gives 0 for straight up and positive angles to the left:
    // dx -1, dy 1 gives 45, and dx 1, dy 1 gives -45, which the next line turns into 315.
    float z = std::atan2(-dx, dy) / engine::Quat::kDeg2Rad;  // from straight up, to the left
    if (z < 0) z += 360;
    // Angles from 130 on become negative, so 315 turns into -45. This also picks the side for a
    // pointer below the cannon: 120 is clamped to 65, while 140 becomes -220 and is clamped to
    // -65.
    float a = std::fmod(z + 230.f, 360.f) - 230.f;
    return std::clamp(a, -kMaxAngle, kMaxAngle);
}

void ShootFx::Update() {
    // Whether the pointer is over the interface matters only while it is down or let go; the
    // test walks the interface tree, and most frames nobody touches the screen.
    bool touched = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    bool overUI = touched && InputWrapper::isCursorOverUI();
    engine::Animator* mon = mon_animator.Get();
    // A press and release within one frame (a quick tap) aims at the tap as well.
    bool tapped = Input::GetMouseButtonUp(0) && !isReadyShoot && !Button::OverSwitch;
    if (!overUI && (Input::GetMouseButton(0) || tapped)) {
        // Runs once per aim, on its first frame; later frames of the hold only turn the head. A
        // tap skips the ready pose, as its release is handled further down in this same frame.
        if (!isReadyShoot && !tapped) {
            if (mon) {
                mon->SetTrigger("ready");
                // A shoot trigger still pending from the last release would otherwise cut into the
                // new aim.
                mon->ResetTrigger("shoot");
            }
            isReadyShoot = true;
        }
        engine::GameObject* head = cannon_head.Get();
        engine::Camera* cam = engine::Camera::main();
        if (head && cam) {
            engine::PointerPosition m = Input::mousePosition();
            engine::Vec3 p = cam->ScreenToWorldPoint({m.x, m.y, 0});
            float a = AimAngle(head->transform().position(), p);
            head->transform().SetRotation(engine::Quat::Euler(0, 0, a));
        }
    }
    if (Input::GetMouseButtonUp(0) && !Button::OverSwitch && !preventShoot && !overUI) {
        if (isReadyShoot || tapped) Throw();
        isReadyShoot = false;
        if (mon) mon->SetTrigger("shoot");
        // The body is reset half a second later, which leaves the shot's movement time to show. It
        // is looked up again then, as it may be gone by that time.
        Invoke(
            [this] {
                if (engine::GameObject* body = cannon_animator.Get())
                    body->transform().SetLocalRotation(engine::Quat::Identity());
            },
            0.5f);
    }
}

void ShootFx::OnWinBegin() {
    if (engine::Animator* mon = mon_animator.Get()) mon->SetTrigger("win");
    ShowEndPose("Win");
}

void ShootFx::OnLose() {
    if (engine::Animator* mon = mon_animator.Get()) mon->SetTrigger("lose");
    ShowEndPose("Lose");
}

// The end character is activated first and given its animation after that. Without one, the
// thrower is still hidden.
void ShootFx::ShowEndPose(const char* pose) {
    VisibleFoxThrow(false);
    engine::SkeletonAnimation* end = foxWinLose.Get();
    if (end) end->SetAnimation(0, pose, true);
}

// One flag drives both objects in opposite ways, so they can't both be left showing. A reference
// that is not set is skipped.
void ShootFx::VisibleFoxThrow(bool visible) {
    if (engine::SkeletonAnimation* f = fox.Get()) f->gameObject().SetActive(visible);
    if (engine::SkeletonAnimation* end = foxWinLose.Get()) end->gameObject().SetActive(!visible);
}

// Update reads the flag on the frame of the release. The head still follows a held pointer
// meanwhile; only the release is ignored.
void ShootFx::CancelShoot() {
    preventShoot = true;
    Invoke([this] { preventShoot = false; }, 0.5f);
}

void ShootFx::Throw() {
    engine::SkeletonAnimation* f = fox.Get();
    // A thrower without this animation stays in its current one, and no return to idle is
    // scheduled.
    if (!f || !f->FindAnimation("Throw")) return;
    f->SetAnimation(0, "Throw", false);
    // The return to idle goes by this fixed time, not by the end of the throw animation. The
    // spelling "Idel" is the name looked up in the animation data, so both must change together.
    Invoke(
        [this] {
            if (engine::SkeletonAnimation* s = fox.Get(); s && s->FindAnimation("Idel"))
                s->SetAnimation(0, "Idel", true);
        },
        0.4f);
}
