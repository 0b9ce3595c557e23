#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"
#include "platform/time/Sequence.h"

namespace engine {
class Text;
}

// A pot at the bottom of the screen: a ball fallen from the board that drops into it goes with a
// splash and scores the pot's value, doubled while it rains.
class Pot : public engine::Component {
public:
    int score = 100;
    // The splash: a hidden object placed where the pot's splash shows; each catch shows a copy.
    engine::Ref<engine::GameObject> splashPrefab;
    // The pot's value, kept over the pot.
    engine::Ref<engine::Text> label;

    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The splash, its sound and the score (the position is not used: the splash has its place).
    void PlaySplash(engine::Vec3 position);
    // score × the rain's doubling.
    int Value() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("score", &Pot::score).Field("splashPrefab", &Pot::splashPrefab).Field("label", &Pot::label);
    }

private:
    void Catch(engine::GameObject& other, engine::Vec3 at);
};
