#pragma once
#include <string>

#include "platform/core/GameObject.h"

// Keeps the volume of the sound or music source on its object at a stored float times `scale`,
// read again at every switch toggle and whenever the object shows again (pooled effects). Put it
// before the source, so that a source playing as it shows starts at the right volume.
class AudioSourcePlayerPrefsTrigger : public engine::Component {
public:
    std::string triggerName;
    float scale = 1;
    // What a switch never stored reads as (the sound switch starts on).
    float missing = 0;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Apply();

    template <class B>
    static void Reflect(B& b) {
        b.Field("triggerName", &AudioSourcePlayerPrefsTrigger::triggerName)
            .Field("scale", &AudioSourcePlayerPrefsTrigger::scale)
            .Field("missing", &AudioSourcePlayerPrefsTrigger::missing);
    }

private:
    uint64_t listener_ = 0;
};
