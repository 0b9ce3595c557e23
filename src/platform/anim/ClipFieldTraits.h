#pragma once
// Clips in scene and template files:
//   {"name": "Throw", "loop": false, "curves": [
//      {"path": "Arm", "property": "localPosition.y", "tangents": "flat",
//       "keys": [[0, 0], [0.2, 0.3, 0, 0]]}],
//    "events": [{"time": 0.1, "function": "Hit"}]}
// "path" (optional, default the animated object itself) is below the animated object.
// A key is [time, value] or [time, value, inSlope, outSlope]. "tangents" gives the slopes of
// [time, value] keys: "flat" (default), "linear" or "smooth". Property names: see ClipProperty.h.
// An event sends its function as a message to the animated object when the play passes its time.
// Include this header wherever a component declares AnimationClip fields.
#include "platform/anim/AnimationClip.h"
#include "platform/core/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<ClipCurve> {
    static void Load(ClipCurve& v, const Json& j, LoadContext& ctx);
    static void Copy(ClipCurve& d, const ClipCurve& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<AnimationClip> {
    static void Load(AnimationClip& v, const Json& j, LoadContext& ctx);
    static void Copy(AnimationClip& d, const AnimationClip& s, const CloneContext&) { d = s; }
};

}  // namespace engine
