/*
 * Builds animation clips and their curves from JSON, failing on malformed input. A clip's loader
 * hands the curve list on to be read, then reads its events, and last compares the finished curves
 * with each other. A curve's keys are parsed, sorted by time and given slopes before the curve is
 * built from them. As in the animator loaders, ctx.Fail must not return.
 */
#include "platform/anim/ClipFieldTraits.h"

#include <algorithm>

#include "platform/anim/AnimDataKeys.h"

namespace engine {
namespace {

AnimationCurve::TangentMode ReadTangents(const Json& j, LoadContext& ctx) {
    // Anything but a string becomes "", which matches no mode and so ends in the same failure as
    // an unknown word.
    std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "flat") return AnimationCurve::TangentMode::Flat;
    if (s == "linear") return AnimationCurve::TangentMode::Linear;
    if (s == "smooth") return AnimationCurve::TangentMode::Smooth;
    ctx.Fail("\"tangents\" must be \"flat\", \"linear\" or \"smooth\", got " + j.dump());
}

}  // namespace

void FieldTraits<ClipCurve>::Load(ClipCurve& v, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("a clip curve must be an object, got " + j.dump());
    animdata::OnlyKeys(j, {"path", "property", "tangents", "keys"}, "a clip curve", ctx);
    v = {};
    if (j.contains("path")) FieldTraits<std::string>::Load(v.path, j["path"], ctx);
    if (!j.contains("property") || !j["property"].is_string())
        ctx.Fail("a clip curve needs a \"property\" such as \"localPosition.y\"");
    std::string prop = j["property"].get<std::string>();
    auto p = ParseClipProperty(prop);
    if (!p)
        ctx.Fail("unknown clip property \"" + prop +
                 "\" (localPosition.x/y/z, rotation.z, localScale.x/y/z, color.r/g/b/a)");
    v.property = *p;
    auto mode = AnimationCurve::TangentMode::Flat;
    if (j.contains("tangents")) mode = ReadTangents(j["tangents"], ctx);

    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        ctx.Fail("a clip curve needs \"keys\": [[time, value], ...]");
    // The flag travels with its key through the sort, so it still tells afterwards whether that
    // key's slopes were written in the file.
    struct Loaded {
        Keyframe key;
        bool explicitSlopes;
    };
    std::vector<Loaded> loaded;
    for (auto& k : j["keys"]) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            ctx.Fail("a key must be [time, value] or [time, value, inSlope, outSlope], got " + k.dump());
        Keyframe key{detail::ReadNumber(k[0], ctx), detail::ReadNumber(k[1], ctx)};
        if (k.size() == 4) {
            key.inTangent = detail::ReadNumber(k[2], ctx);
            key.outTangent = detail::ReadNumber(k[3], ctx);
        }
        // Compares the parsed floats, so two times written differently that round to the same
        // float also fail. With no equal times left, the sorted order depends on time alone.
        for (auto& l : loaded) {
            if (l.key.time == key.time) ctx.Fail("two keys at time " + k[0].dump());
        }
        loaded.push_back({key, k.size() == 4});
    }
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const Loaded& a, const Loaded& b) { return a.key.time < b.key.time; });
    std::vector<Keyframe> keys;
    for (auto& l : loaded) keys.push_back(l.key);
    // The tangent mode is applied to a scratch curve holding all the keys, so that slopes can
    // depend on neighbours. Keys without slopes of their own are then copied back from it by
    // index. With [[0, 0], [1, 2], [2, 2, 0, 0]] and "linear", keys 0 and 1 take the derived
    // slopes and key 2 keeps its 0 and 0.
    AnimationCurve derived(keys);
    derived.SetTangents(mode);
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (!loaded[i].explicitSlopes) keys[i] = derived[static_cast<int>(i)];
    }
    v.curve = AnimationCurve(std::move(keys));
}

void FieldTraits<AnimationClip>::Load(AnimationClip& v, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("a clip must be an object, got " + j.dump());
    animdata::OnlyKeys(j, {"name", "loop", "curves", "events"}, "a clip", ctx);
    v = {};
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        ctx.Fail("a clip needs a \"name\"");
    v.name = j["name"].get<std::string>();
    if (j.contains("loop")) FieldTraits<bool>::Load(v.loop, j["loop"], ctx);
    if (j.contains("curves")) FieldTraits<std::vector<ClipCurve>>::Load(v.curves, j["curves"], ctx);
    if (j.contains("events")) {
        if (!j["events"].is_array())
            ctx.Fail("\"events\" must be a list of {\"time\": ..., \"function\": ...}");
        for (auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e.contains("function") ||
                !e["function"].is_string() || e["function"].get<std::string>().empty())
                ctx.Fail("a clip event must be {\"time\": seconds, \"function\": \"Message\"}, got " +
                         e.dump());
            animdata::OnlyKeys(e, {"time", "function"}, "a clip event", ctx);
            float t = detail::ReadNumber(e["time"], ctx);
            if (t < 0) ctx.Fail("a clip event's time must not be negative, got " + e["time"].dump());
            // Events stay in the order of the file; unlike curve keys they are not sorted here,
            // and several may share a time.
            v.events.push_back({t, e["function"].get<std::string>()});
        }
    }
    // Two curves for one property of one part would compete for the same value. Paths are compared
    // as text: "ArmR" may have both rotation.z and localPosition.y, but not rotation.z twice.
    for (size_t a = 0; a < v.curves.size(); ++a) {
        for (size_t b = a + 1; b < v.curves.size(); ++b) {
            if (v.curves[a].path == v.curves[b].path && v.curves[a].property == v.curves[b].property)
                ctx.Fail("clip \"" + v.name + "\" has two curves for " +
                         ClipPropertyName(v.curves[a].property) +
                         (v.curves[a].path.empty() ? "" : " of " + v.curves[a].path));
        }
    }
}

}  // namespace engine
