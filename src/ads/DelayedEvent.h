#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

// Sends the message `response` to responseObject (a path found then; empty: this object)
// `delayed` seconds after Raise, and after its start when usedStartMethod is set.
class DelayedEventInspector : public engine::Component {
public:
    float delayed = 0.02f;
    bool usedStartMethod = false;
    std::string response;
    std::string responseObject;

    void Start() override;
    void Raise();

    template <class B>
    static void Reflect(B& b) {
        b.Field("delayed", &DelayedEventInspector::delayed)
            .Field("usedStartMethod", &DelayedEventInspector::usedStartMethod)
            .Field("response", &DelayedEventInspector::response)
            .Field("responseObject", &DelayedEventInspector::responseObject)
            .Message("Raise", &DelayedEventInspector::Raise);
    }

private:
    engine::Sequence Respond();
};
