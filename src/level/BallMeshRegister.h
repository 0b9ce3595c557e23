#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

class BoardBall;

// The ball factory: one per process on "------Ball_Create------". Makes, sizes and registers
// every ball; a reset destroys the leftovers of the last game scene.
class BallMeshRegister : public engine::Component {
public:
    static inline engine::Ref<BallMeshRegister> instance;
    static inline bool isFirstScale = false;

    std::vector<engine::Ref<BoardBall>> CreatedBalls;
    int currentBall = 0;
    float scaleBall = 0;
    float originScale = 0;
    float increaseRadius = 0;
    float radiusSearch = 0;
    int screenWidth = 0;
    engine::Ref<engine::GameObject> Meshes;
    engine::TemplateRef box;

    static BallMeshRegister* Create(const engine::TemplateRef& ballTemplate);
    // Lost balls: a ball without a parent (falling, tossed) that has dropped to y = -16 goes.
    void Update() override;
    BoardBall* GetBall();
    void DestroyBall(BoardBall* b);
    void Reset();
    void SetBallObject(const engine::TemplateRef& t) { box = t; }

    const std::vector<engine::Ref<BoardBall>>& ListBallInGame() const { return CreatedBalls; }
    int ID() const { return currentBall; }
    float GetRadiusSearch() const { return radiusSearch; }
    int GetScreenWidth() const { return screenWidth; }
};
