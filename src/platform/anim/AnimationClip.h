#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipCurve.h"

namespace engine {

class GameObject;

// A message an Animation sends to its object when its clip's play passes `time`.
struct ClipEvent {
    float time = 0;
    std::string function;

    bool operator==(const ClipEvent&) const = default;
};

// A named set of curves played together on an object and its parts. Its length is the time of
// its last key; a looping clip starts over from 0 there, a clip played once holds its last values.
class AnimationClip {
public:
    std::string name;
    bool loop = false;
    std::vector<ClipCurve> curves;
    // Sent by Animation (not by SkeletonAnimation), each round of a loop.
    std::vector<ClipEvent> events;

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, bool looping = false)
        : name(std::move(clipName)), loop(looping) {}

    // Sets the curve for (path, property), replacing one already there.
    AnimationClip& SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    AnimationClip& SetCurve(ClipProperty property, AnimationCurve curve) {
        return SetCurve("", property, std::move(curve));
    }

    float length() const;
    // The events a play passes going from `from` to `to` seconds (unwrapped play time; from < 0
    // before the first sample, so that events at 0 are passed), in time order.
    std::vector<const ClipEvent*> EventsPassed(double from, double to, bool looping) const;
    // Applies every curve at `time` to `root` or to the part at the curve's path. Parts that
    // are missing (or lack a colour target for colour curves) are skipped.
    void Sample(GameObject& root, float time) const;
    // "Arm (localPosition.y)" for each curve whose target cannot be found under `root`.
    std::vector<std::string> MissingTargets(GameObject& root) const;

    // The object a curve with this path drives: root itself for "" or ".", else the part below it.
    static GameObject* FindTarget(GameObject& root, const std::string& path);

    bool operator==(const AnimationClip&) const = default;
};

}  // namespace engine
