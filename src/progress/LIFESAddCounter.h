#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

// The lives timer: one life every TotalTimeForRestLife seconds up to the cap, also for the time
// the app was closed or another scene ran, and the countdown ("mm:ss", or "FULL") in its text.
// The countdown and the exit time are the player state's statics, so they outlive the scene.
class LIFESAddCounter : public engine::Component {
public:
    static constexpr const char* kFull = "FULL";
    // The scene's timer, the newest one.
    static inline engine::Ref<LIFESAddCounter> instance;

    engine::Ref<engine::Text> text;
    float TotalTimeForRestLife = 900;
    bool startTimer = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("text", &LIFESAddCounter::text)
            .Field("TotalTimeForRestLife", &LIFESAddCounter::TotalTimeForRestLife);
    }

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // Applies the time since DateOfExit: true when the countdown should run on, false when every
    // missing life came back.
    bool CheckPassedTime();
    // Counts down by `t` seconds; at most one life per call.
    void TimeCount(float t);
    // "mm:ss" of a countdown.
    static std::string CountdownText(float seconds);
    // What the timer shows for the stored lives and countdown: "mm:ss", or "FULL" at the cap.
    static std::string LivesText();
};
