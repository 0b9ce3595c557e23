#pragma once
// Animator graphs in scene and template files:
//   "states": ["Win", {"name": "Idle", "clip": "Idle"}, ...]
//   "transitions": [{"from": "Idle", "to": "Throw", "trigger": "Throw"},
//                   {"from": "Throw", "to": "Idle", "exitTime": true},
//                   {"from": "*", "to": "Lose", "conditions": [{"parameter": "lives", "op": "equals",
//                   "value": 0}]}]
// Condition ops: "true", "false" (no value), "equals", "notEqual", "greater", "less".
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<AnimatorState> {
    static void Load(AnimatorState& v, const Json& j, LoadContext& ctx);
    static void Copy(AnimatorState& d, const AnimatorState& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<AnimatorCondition> {
    static void Load(AnimatorCondition& v, const Json& j, LoadContext& ctx);
    static void Copy(AnimatorCondition& d, const AnimatorCondition& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<AnimatorTransition> {
    static void Load(AnimatorTransition& v, const Json& j, LoadContext& ctx);
    static void Copy(AnimatorTransition& d, const AnimatorTransition& s, const CloneContext&) { d = s; }
};

}  // namespace engine
