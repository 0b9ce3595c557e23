/*
 * Applies a clip's curves to an object tree and works out which events a stretch of play passes.
 * Sample and MissingTargets resolve each path through FindTarget on every call, so no link to the
 * tree is kept between calls. EventsPassed uses length() as the loop period.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ClipPlayback.h"
#include "platform/core/GameObject.h"

namespace engine {
GameObject* AnimationClip::FindTarget(GameObject& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

AnimationClip& AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    for (auto& c : curves) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return *this;
        }
    }
    curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

// Events count too: with curves ending at 1 and an event at 1.5 the length is 1.5, so the event is
// reached before the clip ends or wraps.
float AnimationClip::length() const {
    float l = 0;
    for (auto& c : curves) l = std::max(l, c.curve.EndTime());
    for (auto& e : events) l = std::max(l, e.time);
    return l;
}

std::vector<const ClipEvent*> AnimationClip::EventsPassed(double from, double to, bool looping) const {
    std::vector<const ClipEvent*> sorted;
    for (auto& e : events) sorted.push_back(&e);
    // Stable, so events at the same time go out in the order they are listed.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });
    std::vector<const ClipEvent*> out;
    if (sorted.empty() || to <= from) return out;
    constexpr double eps = ClipPlayback::kEpsilon;
    const double l = length();
    // A zero length would divide by zero in the round computation below, so such a loop is handled
    // like a single play.
    if (!looping || l <= 0) {
        for (const ClipEvent* e : sorted) {
            // The range excludes from and includes to, both shifted by eps. As the next call
            // starts at this to, an event on the boundary is passed once.
            if (e->time > from + eps && e->time <= to + eps) out.push_back(e);
        }
        return out;
    }
    // Round by round: a long frame may pass the end of a loop and go on into the next.
    for (auto round = static_cast<long>(std::floor(std::max(from, 0.0) / l));
         static_cast<double>(round) * l <= to + eps; ++round) {
        for (const ClipEvent* e : sorted) {
            // With length 2, from 1.5, to 4.5 and an event at 1, rounds 0 to 2 give 1, 3 and 5,
            // and just 3 is passed.
            double at = e->time + static_cast<double>(round) * l;
            if (at > from + eps && at <= to + eps) out.push_back(e);
        }
    }
    return out;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (auto& c : curves) {
        if (GameObject* target = FindTarget(root, c.path))
            WriteClipProperty(*target, c.property, c.curve.Evaluate(time));
    }
}

std::vector<std::string> AnimationClip::MissingTargets(GameObject& root) const {
    std::vector<std::string> out;
    for (auto& c : curves) {
        GameObject* target = FindTarget(root, c.path);
        float unused = 0;
        // The read serves as a probe for whether the target has the property; its value is
        // dropped.
        if (!target || !ReadClipProperty(*target, c.property, unused))
            out.push_back((c.path.empty() ? std::string(".") : c.path) + " (" + ClipPropertyName(c.property) +
                          ")");
    }
    return out;
}

}  // namespace engine
