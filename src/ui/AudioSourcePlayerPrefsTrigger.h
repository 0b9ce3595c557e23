#pragma once
#include <string>

#include "platform/core/GameObject.h"

// Keeps the volume of the sound or music source on its object at a stored float, read again at
// every switch toggle.
class AudioSourcePlayerPrefsTrigger : public engine::Component {
public:
    std::string triggerName;

    void Start() override;
    void OnDestroy() override;
    void Apply();

    template <class B>
    static void Reflect(B& b) {
        b.Field("triggerName", &AudioSourcePlayerPrefsTrigger::triggerName);
    }

private:
    uint64_t listener_ = 0;
};
