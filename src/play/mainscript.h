#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "creatures/CreatureHost.h"
#include "creatures/PointCharacterFall.h"
#include "level/BallColor.h"
#include "level/PlayHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectId.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/Vec3.h"
#include "platform/time/Sequence.h"
#include "play/BoostType.h"

class ball;
class creatorBall;
namespace engine {
class AudioSource;
}

// The game controller of the game scene, on the main camera: the data of the level in play
// and the per-frame sequence of checks that moves play on.
class mainscript : public engine::Component, public PlayHost, public CreatureHost {
public:
    static inline engine::Ref<mainscript> Instance;
    static inline int score = 0;
    // Set while the launcher refuses a new aim; cleared by every new controller.
    static inline bool StopControl = false;
    static inline int doubleScore = 1;
    // Where the last shot ball came to rest.
    static inline engine::Vec3 lastBall{};

    int currentLevel = 1;
    int stars = 0;
    std::vector<engine::Ref<engine::GameObject>> starsObject;
    int TargetCounter = 0;
    int TotalTargets = 0;
    // The ball that has just come to rest and still waits for its colour match.
    engine::Ref<engine::GameObject> checkBall;
    // Game time of the pending occupancy scan; 0 = none.
    float dropDownTime = 0;
    bool arcadeMode = false;
    float ArcadedropDownTime = 0;
    bool dropingDown = false;
    int bounceCounter = 0;
    bool noSound = false;
    bool isPaused = false;
    bool gameOver = false;
    engine::Ref<engine::GameObject> gameOverBorder;
    engine::Ref<::creatorBall> creatorBall;
    engine::Ref<engine::GameObject> boxCatapult, boxFirst, boxSecond;
    // The parent of every ball on the board ("-Ball").
    engine::Ref<engine::GameObject> Balls;
    engine::Ref<ball> centerBall;
    BoostType boostType = BoostType::None;

    // Working data of landing, matching, detachment and the creatures; it lives exactly as long
    // as the level.
    std::unordered_map<engine::ObjectId, engine::Ref<engine::GameObject>, engine::ObjectIdHash> animTable;
    std::vector<engine::Ref<engine::GameObject>> controlArray;
    int arraycounter = 0;
    std::vector<engine::Ref<ball>> connectedBalls, colorBalls, topBorderBalls;
    // Bug-hit sounds started in the last 0.3 s.
    int bugSounds = 0;
    // Pot splash sounds started in the last 0.2 s.
    int potSounds = 0;
    // The direction of the last butterfly (1 leftwards); the spawner flips it before each one.
    int revertButterFly = 1;
    // Whether this scene sends butterflies across (the spawner runs from the start).
    bool butterflies = true;
    // The freed character and its landing places.
    engine::TemplateRef characterFallPrefab{std::string("Prefabs/CharacterFall")};
    std::vector<PointCharacterFall> pointCharacterFalls;

    int TargetCounter1() const { return TargetCounter; }
    void SetTargetCounter1(int v) { TargetCounter = v; }
    // "n/t" with the freed targets clamped to the total, as the "Target" display shows it.
    std::string TargetProgressText() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The level builder's host (PlayHost).
    GameState State() const override;
    void LevelChosen(int level) override { currentLevel = level; }
    void TargetsToReach(int total) override { TotalTargets = total; }
    void BoardFixed() override;
    void ShowTargetProgress() override;

    // Swaps the ball in the launch box with the next one.
    void ChangeBoost();
    void CheckBallsBorderCross();
    // Developer shortcut: pops every board ball but the centre ball.
    void destroyAllballs();
    void StopAllCoroutine() { StopAllCoroutines(); }
    // A launcher ball at the position, costing one move; none when no moves are left.
    engine::GameObject* createFirstBall(engine::Vec3 position);

    // Keeps the ball waiting in the launch box to a colour still on the board.
    void SetColorsForNewBall();

    // The arcade drop: every board ball one slot down, a new random row on top.
    void dropDown();
    // The occupancy scan after an arcade drop: fills the slots the balls now sit on.
    engine::Sequence getBallsForMesh();
    // The out-of-moves check: 0.7 s later, GameOver if the moves are still gone.
    engine::Sequence GameOverRoutine();
    // Stars from the score; they never go down during a level.
    void SetStarComplete();
    // Rounded levels: once the wheel is clear the centre ball flies away; else play goes on.
    void CheckFreeChicken();
    engine::Sequence CheckFreeChickenCor();

    // Matching, popping, score and detachment (src/ball, each in the file named after it).
    void destroyAloneBall();
    // Unlinks the balls being popped (layer 0) from their neighbours' lists.
    void connectNearBallsGlobalNew();
    // Pops one object without score.
    void destroy(engine::GameObject* obj);
    // Sends detached balls off: ordinary ones fall, uncounted target carriers fly and count.
    void destroy(std::vector<engine::Ref<engine::GameObject>> b);
    // Adds to the score and shows the value floating up from `pos`.
    void PopupScore(int value, engine::Vec3 pos);
    static int Score() { return score; }
    static void SetScore(int v) { score = v; }
    int ComboCount() const { return _ComboCount; }
    // Matching shots in a row: the combo sound and a bug while it grows, rain from six on.
    void SetComboCount(int v);
    // The effect objects, found by name in the scene when the scene does not link them.
    engine::GameObject* RainEffectObject();
    engine::GameObject* PerfectObject();
    engine::GameObject* ScoreCanvas();
    // A freed character at the position, dropping onto a random landing point (CreatureHost).
    void CreateCharacterFall(engine::Vec3 position) override;
    void BugHitSound() override;
    void CreatureScore(int value, engine::Vec3 position) override { PopupScore(value, position); }
    bool PotCaught(engine::GameObject& ball) override;
    void PotSound() override;
    int DoubleScore() const override { return doubleScore; }
    bool Paused() const override { return isPaused; }
    bool ArcadeMode() const override { return arcadeMode; }
    bool BallInFlight(const engine::GameObject& ball) const override;
    // Sends a butterfly across now and then, the direction alternating (the first flies right).
    engine::Sequence startButterfly();
    // Up to two placed bugs, chosen at random, give up their places and run off.
    void DestroyBugs();

    int _ComboCount = 0;
    engine::Ref<engine::GameObject> rainEffect;
    engine::Ref<engine::GameObject> perfect;
    // A score popup: a text that floats up and fades; copies are kept and reused.
    engine::TemplateRef popupScore{std::string("Prefabs/PopupScore")};

    template <class B>
    static void Reflect(B& b) {
        b.Field("boxCatapult", &mainscript::boxCatapult)
            .Field("boxFirst", &mainscript::boxFirst)
            .Field("boxSecond", &mainscript::boxSecond)
            .Field("Balls", &mainscript::Balls)
            .Field("starsObject", &mainscript::starsObject)
            .Field("arcadeMode", &mainscript::arcadeMode)
            .Field("gameOverBorder", &mainscript::gameOverBorder)
            .Field("rainEffect", &mainscript::rainEffect)
            .Field("perfect", &mainscript::perfect)
            .Field("popupScore", &mainscript::popupScore)
            .Field("characterFallPrefab", &mainscript::characterFallPrefab)
            .Field("pointCharacterFalls", &mainscript::pointCharacterFalls)
            .Field("butterflies", &mainscript::butterflies);
    }

private:
    engine::AudioSource* OwnSound();
    engine::Sequence BugSoundFade();
    engine::Sequence PotSoundFade();
    engine::Ref<engine::GameObject> scoreCanvas_;
};
