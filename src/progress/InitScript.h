#pragma once
#include "platform/core/GameObject.h"

// The player state: lives and gems in the preferences store, with the first launch's grant.
// The lives timer, the boosters and picking a level on the map are not here yet.
class InitScript : public engine::Component {
public:
    static inline engine::Ref<InitScript> Instance;
    static inline int CapOfLife = 5;
    static inline bool FirstTime = false;

    // Not held in memory: every read and write goes to "Lifes" and "Gems".
    static int Lifes();
    static void SetLifes(int v);
    static int Gems();
    static void SetGems(int v);

    void Awake() override;

    void AddGems(int count);
    // No check: callers check the price first.
    void SpendGems(int count);
    // Capped at CapOfLife.
    void AddLife(int count);
    int GetLife() const { return Lifes(); }
    // Only while there are lives left.
    void SpendLife(int count);
};
