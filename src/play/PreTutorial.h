#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

// The window that explains the level's mode with a picture, one per mode; its close button
// hands play back.
class PreTutorial : public engine::Component {
public:
    // By mode: Vertical, Rounded, Animals, Key.
    std::vector<std::string> pictures;
    // What the mode asks of the player, by mode as the pictures, on the caption and its shadow.
    std::vector<std::string> captions;
    engine::Ref<engine::Text> caption, captionShadow;

    void OnEnable() override;
    void Stop();

    template <class B>
    static void Reflect(B& b) {
        b.Field("pictures", &PreTutorial::pictures)
            .Field("captions", &PreTutorial::captions)
            .Field("caption", &PreTutorial::caption)
            .Field("captionShadow", &PreTutorial::captionShadow)
            .Message("Stop", &PreTutorial::Stop);
    }
};
