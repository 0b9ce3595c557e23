#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectId.h"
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

    // The balls already moved by one wobble wave (the game controller's animTable).
    using AnimTable =
        std::unordered_map<engine::ObjectId, engine::Ref<engine::GameObject>, engine::ObjectIdHash>;

    // Where a launcher ball waits, local to the main camera.
    static constexpr engine::Vec3 kLaunchPosition{0.63f, -3.23f, 0};
    // The predicted-slot stop: launcher balls fly at the camera's z (-10), slots at 0, so this
    // 3-D distance means within about one unit of the slot in x and y.
    static constexpr float kNearTarget = 10.05f;
    static constexpr float kShotDelay = 0.13f;

    void Initialize();

    // Flight.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The launch: 0.13 s after the release, an impulse towards the aim point.
    engine::Sequence ShootBall();
    // Re-aims a ball that bounced off a side wall at the predicted slot.
    void SetVelocity();
    // Pops a board ball that has crossed into a border zone (layers 14 and 17).
    void CheckBallCrossedBorder();
    // Pops a light ball next to this one together with `activatedByBall`.
    void FindLight(engine::GameObject* activatedByBall);
    // Balls a fire ball passes without counting them.
    static bool IsSpecialBall(const engine::GameObject& g);

    // Landing.
    void StopBall(bool pulltoMesh, engine::GameObject* otherBall);
    engine::Sequence pullToMesh(engine::Ref<engine::GameObject> otherBall);
    // Rebuilds nearBalls from the balls touching this one; a ball left alone anchors near the
    // line or falls.
    void connectNearBalls();
    engine::Sequence AddTopBorderBall();
    // Only the centre ball shows its second child.
    bool ballSpecialRounded() const;
    // The wobble wave around this ball, pushing balls away from `newBallPos`.
    void PlayHitAnim(engine::Vec3 newBallPos, AnimTable& animTable);
    void PlayHitAnimCorStart(engine::Vec3 newBallPos, float force, AnimTable& animTable);
    engine::Sequence PlayHitAnimCor(engine::Vec3 newBallPos, float force, AnimTable* animTable);

    // A target carrier: a large key or panda, the centre ball, an anchoring ball of a Vertical
    // level, or a ball still holding its small key or character.
    bool ballSpecial() const;

    // Matching and popping (stand-ins until popping lands).
    void DestroySingle(engine::GameObject* obj, float speed = 0);
    void destroy(std::vector<engine::Ref<engine::GameObject>> b, float speed, bool isColorBall);
    // Detachment (stand-in).
    void StartFall();
    // Special balls (stand-ins).
    engine::Sequence CheckBallChain();
    engine::Sequence Create3Ball(engine::Ref<engine::GameObject> other);
    void DestroyAround(engine::GameObject* other);
    void DestroyGridThunderBall();
    engine::Sequence ThunderVBall();
    void DestroyGridFireBall();

    template <class B>
    static void Reflect(B& b) {
        b.Field("launchForce", &ball::launchForce)
            .Field("boosts", &ball::boosts)
            .Field("ballShoot", &ball::ballShoot)
            .Field("increaseRadius", &ball::increaseRadius)
            .Field("fireBallLimit", &ball::fireBallLimit)
            .Field("boxSearch", &ball::boxSearch)
            .Message("DestroyGridFireBall", &ball::DestroyGridFireBall);
    }

private:
    engine::Sequence CheckBallSpecial();
    // The contact rules shared by trigger and collision contacts.
    void HandleContact(engine::Collider2D& other);
    // Calls into sound, effects, the wheel and the thunder sweep (stand-ins until they land).
    static void PlayOneShotSwish();
    static void PlayOneShotSound(int index);
    static void BubbleExplosion(engine::Vec3 position);
    static void RotateWheel(engine::Vec3 target, engine::Vec3 position);
    static void StartThunderParticle(float y);
    // Set from the release until the launch: a second release meanwhile shoots nothing.
    bool shotPending_ = false;
};
