#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"
#include "platform/time/Sequence.h"

// A butterfly crossing the screen in a straight line at its own depth; it is gone once it
// leaves the play area or a shot ball touches it.
class butterfly : public engine::Component {
public:
    engine::Vec3 tempPosition{}, targetPrepare{};
    float startTime = 0;
    bool isPaused = false;
    bool arcadeMode = false;
    // 1 flies leftwards, anything else rightwards.
    int revertButterFly = 1;
    // Share of the flight covered per second (in arcade mode `arcadeSpeed`).
    float speed = 1;
    float arcadeSpeed = 0.3f;
    // How near a shot ball must come to touch it.
    float radius = 0.3f;

    void Start() override;
    void Update() override;
    // A new flight from here to the point, keeping the depth.
    void flyTo(engine::Vec3 vector);

    template <class B>
    static void Reflect(B& b) {
        b.Field("speed", &butterfly::speed)
            .Field("arcadeSpeed", &butterfly::arcadeSpeed)
            .Field("radius", &butterfly::radius)
            .Message("flyTo", &butterfly::flyTo);
    }

private:
    engine::Sequence Flight();
    engine::SequenceHandle flight_;
};
