#pragma once
#include "platform/core/GameObject.h"

// Counts the game scenes started in this run of the app (the advert placements read it). Its
// object survives scene loads.
class LevelCounter : public engine::Component {
public:
    static inline engine::Ref<LevelCounter> THIS;
    static inline int levelsCounted = 0;

    void Start() override;
};
