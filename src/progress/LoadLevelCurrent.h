#pragma once
#include "platform/core/GameObject.h"

// Its text shows "LEVEL n" with the level to play whenever it is shown.
class LoadLevelCurrent : public engine::Component {
public:
    void OnEnable() override;
};
