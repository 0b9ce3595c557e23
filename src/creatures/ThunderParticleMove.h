#pragma once
#include "platform/core/GameObject.h"

// The thunder sweep: a bolt that crosses the board along a thunder row. StartMove puts it at the
// board's left edge at the row's height and plays its own clip (the crossing) and particle
// systems; the parts named "Trail" burst again every frame of the crossing, so that sparks are
// left all along the row. It hides itself once the crossing and its last sparks are over.
class ThunderParticleMove : public engine::Component {
public:
    static inline engine::Ref<ThunderParticleMove> instance;
    static constexpr float kStartX = -5;

    // A new row restarts the sweep there, even mid-crossing.
    void StartMove(float y);
    // From StartMove until it has hidden itself.
    bool moving() const { return moving_; }

    void Awake() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Message("StartMove", &ThunderParticleMove::StartMove);
    }

private:
    bool CrossingGoesOn() const;
    bool moving_ = false;
};
