#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

// A character made of parts (child objects, usually sprites) posed by named animations, played
// one after another on track 0. Each animation is a clip whose curves carry the path of the part
// they move ("Body/ArmR"). Whether an animation loops is chosen when it is set, not by the clip.
//
// The parts' values before an animation first moves them are their setup pose: starting another
// animation puts every part back in it first, so nothing keeps a pose the new one does not set.
// It advances in frame step 6 while enabled and active; hiding the object pauses it.
//
// In data:
//   {"type": "SkeletonAnimation", "startingAnimation": "Idle", "startingLoop": true,
//    "animations": [{"name": "Throw", "curves": [{"path": "ArmR", "property": "rotation.z",
//                                                 "keys": [[0, 0], [0.15, -70], [0.3, 0]]}]}]}
class SkeletonAnimation : public Component {
public:
    std::vector<AnimationClip> animations;
    std::string startingAnimation;
    bool startingLoop = true;
    // Raised with the animation's name when one set to play once reaches its end. If another was
    // queued, it is already current when this is raised.
    Event<const std::string&> onComplete;

    // Starts the animation from its beginning, showing its first pose at once, and drops any
    // queued ones. Only track 0 exists;
    // other tracks and unknown names are refused with a warning.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the current one: it starts when a single play ends or a loop
    // finishes its current round; at once if nothing is playing.
    bool AddAnimation(int track, std::string_view name, bool loop);
    // Stops, drops the queue and puts the parts back in their setup pose.
    void ClearTrack(int track);
    // The animation set on the track ("" if none); a finished single play stays current,
    // holding its last pose.
    const std::string& CurrentAnimation(int track = 0) const;
    bool isComplete() const { return complete_; }
    // Seconds into the current animation.
    float trackTime() const { return static_cast<float>(playback_.time()); }
    const AnimationClip* FindAnimation(std::string_view name) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("animations", &SkeletonAnimation::animations)
            .Field("startingAnimation", &SkeletonAnimation::startingAnimation)
            .Field("startingLoop", &SkeletonAnimation::startingLoop);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Frame step 6 (AnimationSystem).
    void Advance(float dt);

private:
    struct Queued {
        std::string name;
        bool loop;
    };
    struct SetupValue {
        std::string path;
        ClipProperty property;
        float value;
    };
    bool TrackOk(int track, const char* what) const;
    void Begin(const AnimationClip& clip, bool loop, double at);
    void RestoreSetup();

    std::string current_;
    ClipPlayback playback_;
    bool complete_ = false;
    std::deque<Queued> queue_;
    std::vector<SetupValue> setup_;
    std::vector<std::string> reported_;  // animations whose missing parts were reported
};

}  // namespace engine
