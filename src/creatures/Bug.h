#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace engine

// A bug that walks about the play area. It belongs to a place (it is the child of one child of
// "Spiders") until it is sent away; a falling ball that bumps into it scores.
class Bug : public engine::Component {
public:
    int score = 25;
    float patrolSpeed = 0.1f;
    float patrolVariance = 0.1f;
    engine::Vec2 target{};
    bool patrolling = true;
    float elapsedTime = 0;
    float swapTime = 7;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::CircleCollider2D> ccd;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Leaves its place at once and runs off the screen; it can no longer be hit.
    void MoveOut();
    // Where it walks at: patrolSpeed plus a share of patrolVariance drawn once.
    float WalkingSpeed() const { return speed_; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("score", &Bug::score)
            .Field("patrolSpeed", &Bug::patrolSpeed)
            .Field("patrolVariance", &Bug::patrolVariance)
            .Field("swapTime", &Bug::swapTime);
    }

private:
    void Face(engine::Vec2 v);
    float speed_ = 0;
    bool leaving_ = false;
};
