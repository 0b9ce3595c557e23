#pragma once
#include "platform/core/GameObject.h"

// Keeps a target star of the top row at local height 6, whatever moves its parent.
class TargetStarCustom : public engine::Component {
public:
    void Update() override;
};
