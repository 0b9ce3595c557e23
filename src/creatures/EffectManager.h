#pragma once
#include <string>
#include <vector>

#include "creatures/EffectDetail.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"

// Pooled particle bursts of the game scene: entry 0 of effectDetails is the ball-pop burst,
// entry 1 the chain-break burst, entry 2 the fire booster's blast at each ball it pierces and
// entry 3 a spider breaking free of its web. Copies are made once, when the manager wakes; a
// copy is free while it is inactive and goes back to the pool by hiding itself (AutoDestroy).
// When every copy is playing a request shows nothing: popping never makes objects.
class EffectManager : public engine::Component {
public:
    static inline engine::Ref<EffectManager> instance;

    std::vector<EffectDetail> effectDetails;

    void Awake() override;

    // A free copy of the pop burst at the position; nothing when every copy is playing.
    void BubbleExplosion(engine::Vec3 position);
    // The same, with the burst's coloured parts (those named "Tinted") in the popped ball's
    // colour.
    void BubbleExplosion(engine::Vec3 position, engine::Color tint);
    void ChainExplosion(engine::Vec3 position);
    void BlastExplosion(engine::Vec3 position);
    // The web bursts and the spider drops away; the spider looks like `spiderSprite` (kept
    // from the copy's template when empty).
    void SpiderBreakFree(engine::Vec3 position, const std::string& spiderSprite);

    // Plays a free copy of entry `index`; the copy, or nullptr when none was free.
    engine::GameObject* Play(size_t index, engine::Vec3 position);

    // The first inactive copy of entry `index`, or nullptr.
    engine::GameObject* FreeCopy(size_t index) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("effectDetails", &EffectManager::effectDetails);
    }
};
