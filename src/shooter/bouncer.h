#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// A component of every ball: the hop of a launcher ball into the launch box and the board
// ball's short moves.
class bouncer : public engine::Component {
public:
    // Whether the ball's colour has been checked against the board on its way into the launch
    // box (false for a new ball).
    bool changeRandomColor = false;
    // Horizontal shift used when the arcade drop looks for the slot below.
    float offset = 0;

    // Stored by Initialize from the ball and the game controller.
    engine::Vec3 startPosition{};
    bool isPaused = false;
    engine::Ref<engine::GameObject> gameOverBorder;

    // Called by the ball's own set-up, by the message "ResetHop".
    void Initialize();
    // The hop into the launch box: the ball may be shot only once it has arrived.
    void bounceToCatapult(engine::Vec3 target);
    // The ball may now be shot. Sent by name when the hop or a swap ends.
    void newBall();
    // A short move of a ball in play (0.3 s while playing, at once after a win).
    void bounceTo(engine::Vec3 target);
    // The arcade drop: moves this board ball to the slot below it, if one is found.
    void dropDown();

    template <class B>
    static void Reflect(B& b) {
        b.Field("offset", &bouncer::offset)
            .Message("newBall", &bouncer::newBall)
            .Message("ResetHop", &bouncer::Initialize);
    }
};
