#pragma once
#include "platform/core/GameObject.h"

// On a settings switch named "SoundOff" or "MusicOff": whenever the switch shows, its first
// child (the off mark) shows exactly when the stored volume is 0.
class AudioSettingsUI : public engine::Component {
public:
    void OnEnable() override;
};
