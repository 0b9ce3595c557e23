#pragma once
#include "platform/core/GameObject.h"

// A lifetime. By default the object is destroyed `destroyTime` seconds after it starts (a
// component added at run time takes the time set before its first frame). With `hideObject` it
// is hidden instead, each time it has been active for `destroyTime` seconds of fixed steps, so
// that it can be shown again (a trail, a flash).
class DestroyByTime : public engine::Component {
public:
    bool hideObject = false;
    float destroyTime = 3;
    float elapsedTime = 0;

    void SetTime(float seconds) { destroyTime = seconds; }

    void Start() override;
    void FixedUpdate() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("hideObject", &DestroyByTime::hideObject)
            .Field("destroyTime", &DestroyByTime::destroyTime)
            .Field("elapsedTime", &DestroyByTime::elapsedTime)
            .Message("SetTime", &DestroyByTime::SetTime);
    }
};
