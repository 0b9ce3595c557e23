#pragma once
#include "platform/core/GameObject.h"

// Its text shows "LEVEL " and the level to play, once, as the scene starts.
class LevelNameGetter : public engine::Component {
public:
    void Start() override;
};
