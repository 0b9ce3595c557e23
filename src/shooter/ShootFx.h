#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

// The shooter of the game scene: turns the cannon towards the held pointer and tells the
// launcher character when an aim starts and when a shot is released. The character throws while
// play goes on (`fox`) and cheers or sulks at the end of a level (`foxWinLose`); only one of the
// two shows at a time.
class ShootFx : public engine::Component {
public:
    static inline engine::Ref<ShootFx> instance;
    // The cannon never turns further than this either way from straight up.
    static constexpr float kMaxAngle = 65;

    // True while an aim is in progress (pointer held outside the interface).
    bool isReadyShoot = false;
    // While set, releasing the pointer does not shoot.
    bool preventShoot = false;
    // The part of the cannon that turns with the aim; it carries the aim point.
    engine::Ref<engine::GameObject> cannon_head;
    // The cannon's body; its rotation is reset after each shot.
    engine::Ref<engine::GameObject> cannon_animator;
    // The launcher character: triggers "ready" and "shoot"; the thrower's animations.
    engine::Ref<engine::Animator> mon_animator;
    engine::Ref<engine::SkeletonAnimation> fox;
    engine::Ref<engine::SkeletonAnimation> foxWinLose;
    // The muzzle flash, shown when a ball is launched.
    engine::Ref<engine::GameObject> shotEffect;

    bool ReadyShoot() const { return isReadyShoot; }
    // Refuses shots for half a second (an entry point for interface data).
    void CancelShoot();

    // The head's turn in degrees for a pointer at `pointer` (world): the angle from straight
    // up, counter-clockwise positive, wrapped to (-230, 130] and clamped to ±65.
    static float AimAngle(engine::Vec3 head, engine::Vec3 pointer);

    // The end poses: the win sequence sends "OnWinBegin"; the state holder calls OnLose when the
    // lose screen starts. Both hide the thrower and loop the end pose.
    void OnWinBegin();
    void OnLose();
    // The thrower when true (play goes on after a lost level), the end pose when false.
    void VisibleFoxThrow(bool visible);

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("cannon_head", &ShootFx::cannon_head)
            .Field("cannon_animator", &ShootFx::cannon_animator)
            .Field("mon_animator", &ShootFx::mon_animator)
            .Field("fox", &ShootFx::fox)
            .Field("foxWinLose", &ShootFx::foxWinLose)
            .Field("shotEffect", &ShootFx::shotEffect)
            .Message("CancelShoot", &ShootFx::CancelShoot)
            .Message("OnWinBegin", &ShootFx::OnWinBegin)
            .Message("OnLose", &ShootFx::OnLose);
    }

private:
    // The thrower's throw: "Throw" once, then "Idel" looped.
    void Throw();
    // Hides the thrower and shows the end pose `pose` looped.
    void ShowEndPose(const char* pose);
};
