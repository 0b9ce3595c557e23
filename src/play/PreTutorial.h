#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// The window that explains the level's mode with a picture, one per mode; its close button
// hands play back.
class PreTutorial : public engine::Component {
public:
    // By mode: Vertical, Rounded, Animals, Key.
    std::vector<std::string> pictures;

    void OnEnable() override;
    void Stop();

    template <class B>
    static void Reflect(B& b) {
        b.Field("pictures", &PreTutorial::pictures).Message("Stop", &PreTutorial::Stop);
    }
};
