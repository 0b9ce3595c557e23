#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/time/Sequence.h"

class Grid;

// The life of one ball: on the board, waiting in the launcher, in flight, popping or falling.
class ball : public engine::Component {
public:
    // Magnitude of the launch impulse.
    float launchForce = 25;
    // Booster looks by booster kind minus 1: colour, fire, horizontal thunder, vertical thunder.
    std::vector<std::string> boosts;

    // Kind marks.
    bool isTarget = false;
    bool isChainBall = false;
    bool isTopBorder = false;
    // The aim preview found a landing slot for this ball.
    bool stopBallNearTarget = false;
    // Board place.
    int row = 0;
    engine::Ref<Grid> grid;
    bool isSpiderBall = false;
    bool isThunderV = false;
    int numberOfJoits = 0;

    // Flight.
    engine::Vec3 target{};
    engine::Vec2 worldPos{};
    bool setTarget = false;
    bool findMesh = false;
    engine::Vec3 dropTarget{};
    // Came from the launcher and has not settled yet.
    bool newBall = false;
    // A slot was chosen; the next fixed step snaps the ball onto it.
    bool stopedBall = false;
    bool destroyed = false;
    std::vector<engine::Ref<engine::GameObject>> fireballArray;
    // Still waits in the launcher to be shot.
    bool ballShoot = true;
    float increaseRadius = 0.1f;
    // Countdown of the slot-scan window after a shot.
    float elapsedTime = 1;
    bool isAddTarget = false;
    // Neighbour list, the ball itself included, at most 8 entries.
    std::vector<engine::Ref<engine::GameObject>> nearBalls;
    engine::Ref<engine::GameObject> Meshes;
    int countNEarBalls = 0;
    bool isPaused = false;
    engine::Vec3 meshPos{-1000, -1000, -10};
    bool falling = false;
    int HitBug = 0;
    bool fireBall = false;
    int fireBallLimit = 15;
    bool launched = false;
    bool animStarted = false;
    bool setPositionOrigin = false;
    bool isBallSmallKey = false;
    bool isBallCharacterInBall = false;
    // Raised with the shot ball when it is launched.
    static engine::Event<engine::GameObject*> onBallLaunched;
    // The pointer is held over an interface control.
    bool isOverUI = false;
    // Re-aimed at the predicted slot after a wall bounce.
    bool activeVelocity = false;
    engine::Ref<engine::GameObject> busyMesh;
    engine::Ref<engine::GameObject> boxSearch;
    bool connectTopBalls = false;

    bool Destroyed() const { return destroyed; }
    void SetDestroyed(bool v) { destroyed = v; }
    int HitBug1() const { return HitBug; }
    // Bugs count at most two hits.
    void SetHitBug1(int v) {
        if (v <= 2) HitBug = v;
    }

    void Initialize();
    // Rebuilds nearBalls from the balls touching this one.
    void connectNearBalls();
    // A target carrier: a large key or panda, the centre ball, an anchoring ball of a Vertical
    // level, or a ball still holding its small key or character.
    bool ballSpecial() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("launchForce", &ball::launchForce)
            .Field("boosts", &ball::boosts)
            .Field("ballShoot", &ball::ballShoot)
            .Field("increaseRadius", &ball::increaseRadius)
            .Field("fireBallLimit", &ball::fireBallLimit)
            .Field("boxSearch", &ball::boxSearch);
    }

private:
    engine::Sequence CheckBallSpecial();
};
