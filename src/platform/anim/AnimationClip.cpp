#include "platform/anim/AnimationClip.h"

#include <algorithm>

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

float AnimationClip::length() const {
    float l = 0;
    for (auto& c : curves) l = std::max(l, c.curve.EndTime());
    return l;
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
        if (!target || !ReadClipProperty(*target, c.property, unused))
            out.push_back((c.path.empty() ? std::string(".") : c.path) + " (" + ClipPropertyName(c.property) +
                          ")");
    }
    return out;
}

}  // namespace engine
