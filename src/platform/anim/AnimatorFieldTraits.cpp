/*
 * Builds animator states, conditions and transitions from JSON. The loaders reset their target
 * first, so an optional key that is left out keeps the struct's default, then check the shape and
 * keys of the JSON before reading fields. They go on to use a value right after a failed check, so
 * ctx.Fail must not return.
 */
#include "platform/anim/AnimatorFieldTraits.h"

#include <array>
#include <utility>

#include "platform/anim/AnimDataKeys.h"

namespace engine {
namespace {

std::string RequiredString(const Json& j, const char* key, const char* what, LoadContext& ctx) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        ctx.Fail(std::string(what) + " needs a \"" + key + "\" string");
    return j[key].get<std::string>();
}

constexpr std::array<std::pair<AnimatorCondition::Op, const char*>, 6> kOps{{
    {AnimatorCondition::Op::True, "true"},
    {AnimatorCondition::Op::False, "false"},
    {AnimatorCondition::Op::Equals, "equals"},
    {AnimatorCondition::Op::NotEqual, "notEqual"},
    {AnimatorCondition::Op::Greater, "greater"},
    {AnimatorCondition::Op::Less, "less"},
}};

}  // namespace

void FieldTraits<AnimatorState>::Load(AnimatorState& v, const Json& j, LoadContext& ctx) {
    v = {};
    // A bare name is short for a state without a clip. An empty string does not qualify: it falls
    // through to the object check and fails there.
    if (j.is_string() && !j.get<std::string>().empty()) {
        v.name = j.get<std::string>();
        return;
    }
    if (!j.is_object()) ctx.Fail("a state must be a name or {\"name\": ..., \"clip\": ...}, got " + j.dump());
    animdata::OnlyKeys(j, {"name", "clip"}, "a state", ctx);
    v.name = RequiredString(j, "name", "a state", ctx);
    if (j.contains("clip")) FieldTraits<std::string>::Load(v.clip, j["clip"], ctx);
}

void FieldTraits<AnimatorCondition>::Load(AnimatorCondition& v, const Json& j, LoadContext& ctx) {
    v = {};
    if (!j.is_object()) ctx.Fail("a condition must be an object, got " + j.dump());
    animdata::OnlyKeys(j, {"parameter", "op", "value"}, "a condition", ctx);
    v.parameter = RequiredString(j, "parameter", "a condition", ctx);
    std::string op = RequiredString(j, "op", "a condition", ctx);
    bool found = false;
    for (auto& [o, n] : kOps) {
        if (op == n) {
            v.op = o;
            found = true;
        }
    }
    if (!found)
        ctx.Fail("unknown condition op \"" + op + "\" (true, false, equals, notEqual, greater, less)");
    // The comparing ops have no default operand: without this check, "equals" with no value would
    // quietly test against 0.
    bool needsValue = v.op != AnimatorCondition::Op::True && v.op != AnimatorCondition::Op::False;
    if (needsValue && !j.contains("value")) ctx.Fail("condition op \"" + op + "\" needs a \"value\"");
    if (j.contains("value")) {
        // Parameters are compared as ints with bools as 0 and 1, so "equals" with true is stored
        // as 1.
        if (j["value"].is_boolean())
            v.value = j["value"].get<bool>() ? 1 : 0;
        else
            FieldTraits<int>::Load(v.value, j["value"], ctx);
    }
}

void FieldTraits<AnimatorTransition>::Load(AnimatorTransition& v, const Json& j, LoadContext& ctx) {
    v = {};
    if (!j.is_object()) ctx.Fail("a transition must be an object, got " + j.dump());
    animdata::OnlyKeys(j, {"from", "to", "trigger", "exitTime", "toSelf", "conditions"}, "a transition", ctx);
    // Without "from" the field stays empty, which fromAnyState() takes as any state. With "to"
    // alone, waitsForExit() is true as well, since there is neither trigger nor condition.
    if (j.contains("from")) FieldTraits<std::string>::Load(v.from, j["from"], ctx);
    v.to = RequiredString(j, "to", "a transition", ctx);
    if (j.contains("trigger")) FieldTraits<std::string>::Load(v.trigger, j["trigger"], ctx);
    if (j.contains("exitTime")) FieldTraits<bool>::Load(v.exitTime, j["exitTime"], ctx);
    if (j.contains("toSelf")) FieldTraits<bool>::Load(v.toSelf, j["toSelf"], ctx);
    if (j.contains("conditions"))
        FieldTraits<std::vector<AnimatorCondition>>::Load(v.conditions, j["conditions"], ctx);
}

}  // namespace engine
