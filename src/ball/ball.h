#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "ball/SlotChoice.h"
#include "creatures/CreatureHost.h"
#include "level/BoardBall.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/time/Sequence.h"

namespace engine {
class SpriteRenderer;
}
class Grid;
class creatorBall;
enum class BoostType : int;

// The life of one ball: on the board, waiting in the launcher, in flight, popping or falling.
class ball final : public BoardBall, public BugTarget {
public:
    // Magnitude of the launch impulse.
    float launchForce = 25;
    // Booster looks by booster kind minus 1; a ball whose sprite is one of them is that booster.
    enum class Booster : size_t { Colour = 0, Fire = 1, ThunderH = 2, ThunderV = 3 };
    std::vector<std::string> boosts;

    // Kind marks beside the board's own (BoardBall holds the row, slot, neighbours and marks
    // the level builder sets).
    bool isTopBorder = false;
    // The aim preview found a landing slot for this ball.
    bool stopBallNearTarget = false;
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
    engine::Ref<engine::GameObject> Meshes;
    int countNEarBalls = 0;
    bool isPaused = false;
    engine::Vec3 meshPos{-1000, -1000, -10};
    bool falling = false;
    int HitBug = 0;
    bool fireBall = false;
    int fireBallLimit = 15;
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
    // Marking a ball destroyed takes it off the board: off its slot, out of the builder's list
    // and out of its neighbours' lists. A chained ball is never marked.
    void SetDestroyed(bool v);
    int HitBug1() const override { return HitBug; }
    // Bugs count at most two hits.
    void SetHitBug1(int v) override {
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

    void Initialize() override;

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
    // Every board ball is one of these.
    static ball* Of(const engine::Ref<BoardBall>& r) { return static_cast<ball*>(r.Get()); }
    static ball* Of(BoardBall* b) { return static_cast<ball*>(b); }

    // Landing.
    void StopBall(bool pulltoMesh, engine::GameObject* otherBall);
    engine::Sequence pullToMesh(engine::Ref<engine::GameObject> otherBall);
    // The slots the stopped ball may take, best first: its predicted slot while that is still
    // free, else the free slots beside the touched ball (or, when none of those will do, the
    // nearest free slot that has a ball beside it or lies in the top row). Only slots that hold
    // the ball up are offered. Reads the board and changes nothing.
    std::vector<engine::GameObject*> SlotCandidates(creatorBall& cb, engine::GameObject* otherBall) const;
    // The six slots around slot (r, c) of the staggered grid (some may lie outside it).
    static std::array<std::pair<int, int>, 6> SlotNeighbours(int r, int c) {
        return SlotChoice::Neighbours(r, c);
    }
    // A slot in the top row (outside wheels) or beside a ball standing on the board.
    bool SlotSupported(const creatorBall& cb, const Grid& slot) const;
    // The landing prediction this shot goes by; taken at its launch.
    void TakePrediction(engine::GameObject* slot) {
        predictedSlot_ = slot;
        predictionTaken_ = true;
    }
    // The landing sequence is still under way (its neighbour links are complete once it ends).
    bool Landing() const { return landing_; }
    // The slot predicted for this shot at its launch, while no other ball has taken it.
    engine::GameObject* PredictedSlot() const;
    // Rebuilds nearBalls from the balls touching this one; a ball left alone anchors near the
    // line or falls.
    void connectNearBalls() override;
    // The neighbour links, kept only here: adds `other` to this ball's list (not twice, and not
    // to a full list of eight), takes it out, takes this ball out of every neighbour's list and
    // empties its own, or drops the entries that are gone, popping or falling.
    void Link(engine::GameObject& other);
    // Links this ball and the balls in the slots around its own, both ways; only adds links.
    void RelinkSlotNeighbours();
    void Unlink(const engine::GameObject& other);
    void UnlinkFromNeighbours();
    void UnlinkGone();
    engine::Sequence AddTopBorderBall();
    // Only the centre ball shows its second child.
    bool ballSpecialRounded() const;
    // The wobble wave around this ball, pushing balls away from `newBallPos`.
    void PlayHitAnim(engine::Vec3 newBallPos, AnimTable& animTable);
    void PlayHitAnimCorStart(engine::Vec3 newBallPos, float force, AnimTable& animTable);
    engine::Sequence PlayHitAnimCor(engine::Vec3 newBallPos, float force, AnimTable* animTable);

    // A target carrier: a large key or panda, the centre ball, an anchoring ball of a Vertical
    // level, or a ball still holding its small key or character.
    bool ballSpecial() const override;

    // Matching and popping.
    // The colour match of the ball that has just come to rest (run by the game controller).
    void checkNearestColor();
    // Grows the match list `b` depth-first through this ball's neighbours of its colour.
    void checkNextNearestColor(std::vector<engine::Ref<engine::GameObject>>& b, int counter);
    static bool findInArray(const std::vector<engine::Ref<engine::GameObject>>& b,
                            const engine::GameObject* destObj);
    // Pops a list of balls, sparing spiders and their neighbours unless `isColorBall`; an empty
    // entry delays the rest by `speed` seconds.
    void destroy(std::vector<engine::Ref<engine::GameObject>> b, float speed, bool isColorBall);
    // The timed popping and scoring of a list popped by `by`. It runs on the game controller, so
    // that it finishes even when `by` itself pops while it waits.
    static engine::Sequence DestroyCor(engine::Ref<ball> by, std::vector<engine::Ref<engine::GameObject>> b,
                                       float speed);
    // Pops one ball for 10 points.
    void DestroySingle(engine::GameObject* obj, float speed = 0);
    void DestroyBall(engine::Ref<engine::GameObject> obj) { DestroySingle(obj.Get()); }
    void growUp();
    // The pop: 0.1 s of growth, the burst, 0.1 s, then the ball is gone.
    engine::Sequence explode();

    // Detachment and falling.
    void connectNearTopBalls();
    void GetConnectedBalls();
    bool BallDropWhenNoBallAround() const { return nearBalls.size() < 2; }
    void StartFall();
    void Fly();
    engine::Sequence FlyToTarget();
    void SplashDestroy();
    // The win toss of a ball still in the launcher.
    void Win();
    engine::Sequence WinRoutine2();

    // Chains (ballChain.cpp): a landing ball frees the chained balls of its colour next to it,
    // and the release spreads through chained neighbours of that colour every 0.1 s.
    engine::Sequence CheckBallChain();
    void OffChain(engine::GameObject* chained);
    // Hides the spent chains (no link left) of this ball's colour next to `obj`.
    void DestroyChain(engine::GameObject* obj, bool isBoost);

    // Special balls on the board (ballPowers.cpp).
    // After a shot without a match: active spiders next to this ball take their neighbours.
    void SpiderBallCheck();
    // The whole neighbourhood of this fire ball, itself included.
    void DestroyGridFireBall();
    // The balls whose centres lie within 0.2 of this ball's height, across the board; a fire
    // ball among them brings its neighbourhood.
    std::vector<engine::Ref<engine::GameObject>> GetGridThunderBall();
    void DestroyGridThunderBall();
    // The vertical thunder booster: a staggered column of 12 steps upwards, popped from the
    // bottom with a pause at each empty step, then the booster itself.
    engine::Sequence ThunderVBall();
    std::vector<engine::Ref<engine::GameObject>> GetThunderVList();
    static engine::Sequence ResetThunderV();
    // A plus-three ball touched by this shot: popped, then three plus markers 0.1 s apart.
    engine::Sequence Create3Ball(engine::Ref<engine::GameObject> other);
    // A plus-three ball caught by a blast: three plus markers 0.2 s apart. Run it on the game
    // controller (see RunOnController): the blast's ball pops long before the third marker.
    static engine::Sequence DestroyPlus3(engine::Ref<engine::GameObject> obj);
    static void RunOnController(engine::Component& fallback, engine::Sequence s);

    // Boosters (ballBoost.cpp).
    // Turns this launcher ball into the booster ball of `boostType` (colour, bomb, horizontal
    // or vertical thunder), undoing an earlier booster look first.
    void SetBoost(BoostType boostType);
    // Shows the look of booster `kind`.
    bool ShowsBoost(Booster kind) const;
    void ResetParent();
    // The colour booster touching `other`: every ordinary ball of its colour in its row and the
    // 12 rows above.
    void DestroyAround(engine::GameObject* other);
    // The thunder sweep across the board at height y.
    static void StartThunderParticle(float y);

    template <class B>
    static void Reflect(B& b) {
        b.Field("launchForce", &ball::launchForce)
            .Field("boosts", &ball::boosts)
            .Field("ballShoot", &ball::ballShoot)
            .Field("increaseRadius", &ball::increaseRadius)
            .Field("fireBallLimit", &ball::fireBallLimit)
            .Field("boxSearch", &ball::boxSearch)
            .Message("DestroyGridFireBall", &ball::DestroyGridFireBall)
            .Message("DestroyBall", &ball::DestroyBall)
            .Message("Win", &ball::Win);
    }

private:
    engine::Sequence CheckBallSpecial();
    // The landing's steps, in the order pullToMesh runs them.
    void PopWithoutSlot();
    void TakeSlot(creatorBall& cb, engine::GameObject& slot);
    void LinkIntoBoard();
    // What the neighbours' specials leave the landing to wait for: a plain wait, then markers
    // of a plus-three ball each followed by a tenth of a second.
    struct SpecialsAfter {
        float wait = 0;
        int plusMarkers = 0;
        engine::Vec3 plusAt{};
    };
    SpecialsAfter SetOffNeighbourSpecials();
    void ShowPlusMarker(engine::Vec3 at);
    void Wobble();
    // The contact rules shared by trigger and collision contacts.
    void HandleContact(engine::Collider2D& other);
    // The shot's swish and the numbered effects, through the game's sound player.
    static void PlayOneShotSwish();
    static void PlayOneShotSound(int index);
    // Turns the wheel of a Rounded level after a landing.
    static void RotateWheel(engine::Vec3 target, engine::Vec3 position);
    // A small key or panda leaves its ball and flies off the board.
    void FreeSmallPandaKey();
    // The spider of a spider ball breaks free: its web bursts and it drops off the ball.
    static void DestroySpider(engine::GameObject* spiderBall);
    // The picture of the spider sitting on the ball (its own child "spider", else the small
    // spider on "smallpanda"), or nullptr once it has left or when the ball has none.
    static engine::SpriteRenderer* SpiderLook(const engine::GameObject& spiderBall);
    // Set from the release until the launch: a second release meanwhile shoots nothing.
    bool shotPending_ = false;
    // The landing prediction taken at the launch.
    engine::Ref<engine::GameObject> predictedSlot_;
    bool predictionTaken_ = false;
    // Board balls this flight has touched, so that a contact is handled once.
    std::vector<engine::ObjectId> touched_;
    // Where the last fixed step left the shot, in the board's frame.
    engine::Vec3 sweepFrom_{};
    bool sweepValid_ = false;
    bool landing_ = false;
    // Walks the shot's way since the last fixed step for contacts the step passed over.
    void SweepFlight();
};
