#pragma once
#include "platform/core/GameObject.h"

// A button that quits the app.
class QuitScript : public engine::Component {
public:
    void Start() override;
};
