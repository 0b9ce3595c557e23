#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Component.h"

namespace engine {

// Plays one of its clips on its object and the object's parts, one clip at a time. Clips advance
// in frame step 6 while the component is enabled and its object active.
//
// In data:
//   {"type": "Animation", "playAutomatically": "Idle",
//    "clips": [{"name": "Idle", "loop": true, "curves": [...]}, ...]}
// (clip shape: see ClipFieldTraits.h). playAutomatically is played at Start. A clip's events
// are sent as messages to this object as the play passes them, in frame step 6.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string playAutomatically;

    // Starts the clip from its beginning (again, if it is the one playing). False, with a
    // warning, if there is no clip of that name.
    bool Play(std::string_view clipName);
    // Stops the clip; the object keeps the values it had.
    void Stop();
    bool IsPlaying(std::string_view clipName) const;
    bool isPlaying() const { return playback_.active(); }
    // The clip playing or last played ("" if none).
    const std::string& clip() const { return current_; }
    // Seconds into the playing clip, and that over its length (1 once a single play has ended
    // or a loop has gone round once).
    float time() const { return static_cast<float>(playback_.time()); }
    float normalizedTime() const;

    const AnimationClip* GetClip(std::string_view clipName) const;
    // Adds the clip, replacing one of the same name.
    void AddClip(AnimationClip clip);

    template <class B>
    static void Reflect(B& b) {
        b.Field("clips", &Animation::clips).Field("playAutomatically", &Animation::playAutomatically);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Frame step 6 (AnimationSystem).
    void Advance(float dt);

private:
    friend class AnimationSystem;

    std::string current_;
    ClipPlayback playback_;
    std::vector<std::string> reported_;  // clips whose missing targets were reported
    double eventsDoneTo_ = -1;           // play time up to which the clip's events have been sent
    uint64_t plays_ = 0;
    uint64_t enrolSeq_ = 0;  // its place in the animation system's order while enrolled
};

}  // namespace engine
