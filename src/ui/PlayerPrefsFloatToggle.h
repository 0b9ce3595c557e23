#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
}

// An image switch for a stored float (1 on, 0 off): grey while off.
class PlayerPrefsFloatToggle : public engine::Component {
public:
    std::string toggleName;
    bool defaultValue = true;
    engine::Ref<engine::Image> image;
    std::string greySprite;
    // The image's sprite when the switch starts.
    std::string normalSprite;

    // Raised after every toggle of any switch.
    static inline engine::Event<> onToggle;

    void Start() override;
    void Toggle();

    template <class B>
    static void Reflect(B& b) {
        b.Field("toggleName", &PlayerPrefsFloatToggle::toggleName)
            .Field("defaultValue", &PlayerPrefsFloatToggle::defaultValue)
            .Field("image", &PlayerPrefsFloatToggle::image)
            .Field("greySprite", &PlayerPrefsFloatToggle::greySprite)
            .Message("Toggle", &PlayerPrefsFloatToggle::Toggle);
    }
};
