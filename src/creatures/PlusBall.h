#pragma once
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// A plus marker let go by a plus-three ball: it swings out to one side, flies into the launch
// box and gives one more move on arrival.
class PlusBall : public engine::Component {
public:
    // Starts the flight (sent by the plus-three ball to each new marker).
    void PlayAnim();

    template <class B>
    static void Reflect(B& b) {
        b.Message("PlayAnim", &PlusBall::PlayAnim);
    }

private:
    engine::Sequence Fly();
};
