#pragma once
#include "platform/core/GameObject.h"

// The player state. Stand-in: it only registers itself; the stored progress, lives, gems and
// boosters come with the player progress store.
class InitScript : public engine::Component {
public:
    static inline engine::Ref<InitScript> Instance;

    void Awake() override { Instance = this; }
};
