#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "level/BallColor.h"
#include "level/BallDestroyType.h"
#include "level/BallRow.h"
#include "level/LevelRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"
#include "platform/time/Sequence.h"

class BoardBall;
class Grid;
class PandaAnimation;
class Bug;
class BabyPanda;
struct LevelText;

// The level builder of the game scene (on "Creator"): reads the level, lays out the 781 slots,
// builds the board's balls and offers the board's small services.
class creatorBall : public engine::Component {
public:
    static constexpr int columns = 11;
    static constexpr int rows = 70;
    static inline engine::Ref<creatorBall> Instance;
    // Colours present on the board, keys 0, 1, 2 … in order of first occurrence.
    static inline std::map<int, BallColor> colorsInGame;
    // Recomputes colorsInGame from the builder's balls that still exist.
    static void GetColorsInGame();
    // The slot factor of large tablets applies on phones only; this build is a desktop one.
    static inline bool mobilePlatform = false;

    // Scene data.
    engine::TemplateRef ball_hd, bug_hd, light;
    // Rows of distance kept below the lowest ball row when the board scrolls.
    float ballDistance = 5;
    // Height of the limit marker near the bottom of the play area: the board never goes lower
    // than 6.33 below it.
    float limitLine = 1.4f;

    // Board.
    std::vector<engine::Ref<engine::GameObject>> squares;
    std::array<std::array<engine::Ref<Grid>, columns>, rows + 1> matrixGrid{};
    float box_width = 0, box_height = 0, map_width = 0, collider_size = 0;
    int lastRow = 0;
    std::vector<BallRow> ballRows;
    std::vector<engine::Ref<BoardBall>> CreatedBalls;
    engine::Ref<engine::GameObject> Meshes;
    engine::TemplateRef ballTemplate, bugTemplate;
    engine::Ref<engine::GameObject> ballGPS;
    // The free slot the aim preview predicts for the shot; none without a prediction.
    engine::Ref<engine::GameObject> targetBall;
    // Template of the plus-three marker.
    engine::TemplateRef plusBall;
    std::vector<engine::Ref<engine::GameObject>> lights;
    BallDestroyType ballDestroy = BallDestroyType::None;
    float elapsedTime = -1;
    std::vector<engine::Ref<PandaAnimation>> Pandas;
    std::vector<engine::Ref<BabyPanda>> BabyPandas;
    std::array<int, 770> map{};
    bool moveBegin = false;
    bool topBorderBall = false;
    bool prevScanMesh = false;

    // What the scene load asked this board to play, kept so that the next game scene can be
    // asked the same, and what came of it.
    LevelRequest request;
    LevelResult levelResult;

    // Filled from the level file.
    int maxCols = 11;
    int maxRows = 70;
    int limitType = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Level reading. Each returns false (with the reason in `error`) when the level is missing
    // or unreadable; nothing of the previous level is changed then. LoadLevel reads `request`
    // into `levelResult`.
    bool LoadLevel();
    bool LoadDataFromLocal(int currentLevel, std::string& error);
    bool ProcessGameDataFromString(const std::string& mapText, std::string* error = nullptr);

    // Board.
    void createMesh();
    engine::GameObject* GetSquare(int row, int col) const;
    std::vector<BallRow>& GetBallRows() { return ballRows; }
    void EnableGridColliders();
    void OffGridColliders();
    void connectNearBallsGlobal();
    engine::Sequence getBallsForMesh();
    void ShowLightVEffect(engine::Vec3 position);
    void CheckDestroyBall();
    // Forgets the landing prediction and moves the landing marker out of sight.
    void ResetScan();
    // Scrolling after a landing or a sweep (not in Rounded levels): starts MoveLevel.
    void MoveLevelDown();
    // Glides "-Meshes" to the height of `target` (at most 45) in about 1.8 s; x stays.
    engine::Sequence MoveMeshesTo(engine::Vec3 target, bool inGame);
    // The arcade drop's new row: 11 random board balls on the slots of row j.
    void createRow(int j);
    static float DeviceDiagonalSizeInInches();

    // Balls.
    void LoadMap(const std::array<int, 770>& pMap);
    engine::GameObject* createBall(float x, float y, float z, int color, bool newball, int row);
    static std::string GetTag(int kind);
    void InstantiateTargetStar(float x, float y, float z);

    // The scrolling sequence: the board glides so that the lowest ball row keeps its distance
    // above the launcher; a request after the first waits 1 s.
    engine::Sequence MoveLevel();
    // The height MoveLevel glides the board to for the balls now in CreatedBalls.
    float ScrollTargetY() const;
    // The two starting bugs, walking in from either side.
    void ShowBugs();
    // A bug at the position, sent to a random free place of "Spiders"; none when every place
    // is taken. (The combo's count is not used.)
    void CreateBug(engine::Vec3 position, int value = 0);
    // A new random walking target anywhere in the play area.
    static void BugFlyToNewPlace(Bug& bug);
    // The reveal of every listed panda's character, 1 s after the start, 0.02 s apart.
    engine::Sequence RunPandaAnimation();
    // Every baby panda: 0 the win loop, 1 the lose loop, 2 the idle loop.
    void PlayBabyAnimations(int index);
    void StartBabyPandas();

    template <class B>
    static void Reflect(B& b) {
        b.Field("ball_hd", &creatorBall::ball_hd)
            .Field("bug_hd", &creatorBall::bug_hd)
            .Field("light", &creatorBall::light)
            .Field("BabyPandas", &creatorBall::BabyPandas)
            .Field("plusBall", &creatorBall::plusBall)
            .Field("ballDistance", &creatorBall::ballDistance)
            .Field("limitLine", &creatorBall::limitLine);
    }

private:
    void Apply(const LevelText& level);
    bool started_ = false;
};
