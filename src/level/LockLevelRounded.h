#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

// The wheel of a Rounded level: sits on "-Meshes", so the slots and every board ball turn with
// it. Each landing pushes it a little; it eases towards the sum of the pushes.
class LockLevelRounded : public engine::Component {
public:
    static inline engine::Ref<LockLevelRounded> Instance;

    // The rotation the wheel is easing towards, and the last push in degrees (positive turns
    // the wheel clockwise on screen).
    engine::Quat newRot;
    float angle = 0;
    // Drawn behind the balls, centred on the centre ball, so that a turn shows on any board.
    std::string wheelSprite = "wheel";

    // No push turns the wheel further than this.
    static constexpr float kMaxTurn = 45;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A ball has taken its slot at `ballPos` (world): push the wheel away from the launcher.
    // `dir` is not used.
    void Rotate(engine::Vec3 dir, engine::Vec3 ballPos);
    // The push a ball at `ballPos` gives a wheel turning about `pivot` when shot from `launcher`.
    static float TurnFor(engine::Vec3 launcher, engine::Vec3 pivot, engine::Vec3 ballPos);
    // How far the wheel has turned, in degrees (positive clockwise on screen).
    float Turned() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("wheelSprite", &LockLevelRounded::wheelSprite);
    }
};
