#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/BallColor.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectId.h"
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
class mainscript : public engine::Component {
public:
    static inline engine::Ref<mainscript> Instance;
    static inline int score = 0;
    // Set while the launcher refuses a new aim; cleared by every new controller.
    static inline bool StopControl = false;
    static inline int doubleScore = 1;
    // Colours present on the board, keys 0, 1, 2 … in order of first occurrence.
    static inline std::map<int, BallColor> colorsDict;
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
    int bugSounds = 0;
    int potSounds = 0;

    int TargetCounter1() const { return TargetCounter; }
    void SetTargetCounter1(int v) { TargetCounter = v; }
    // "n/t" with the freed targets clamped to the total, as the "Target" display shows it.
    std::string TargetProgressText() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Swaps the ball in the launch box with the next one.
    void ChangeBoost();
    void CheckBallsBorderCross();
    // Developer shortcut: pops every board ball but the centre ball.
    void destroyAllballs();
    void StopAllCoroutine() { StopAllCoroutines(); }
    // A launcher ball at the position, costing one move; none when no moves are left.
    engine::GameObject* createFirstBall(engine::Vec3 position);

    // Recomputes colorsDict from the level builder's balls that still exist.
    static void GetColorsInGame();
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

    // Steps of detachment and popping (each in the file named after it).
    void destroyAloneBall();
    // Pops one object without score.
    void destroy(engine::GameObject* obj);

    template <class B>
    static void Reflect(B& b) {
        b.Field("boxCatapult", &mainscript::boxCatapult)
            .Field("boxFirst", &mainscript::boxFirst)
            .Field("boxSecond", &mainscript::boxSecond)
            .Field("Balls", &mainscript::Balls)
            .Field("starsObject", &mainscript::starsObject)
            .Field("arcadeMode", &mainscript::arcadeMode)
            .Field("gameOverBorder", &mainscript::gameOverBorder);
    }

private:
    engine::AudioSource* OwnSound();
};
