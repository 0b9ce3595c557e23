#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;

// A template by resource path ("Prefabs/TargetStar"), loaded on first use.
struct TemplateRef {
    std::string path;

    TemplateRef() = default;
    TemplateRef(std::string p) : path(std::move(p)) {}  // NOLINT
    TemplateRef(GameObject* object);                    // NOLINT: any object can serve as a template
    // The template's top object, or nullptr (logged) if it cannot be loaded.
    GameObject* Get() const;
    bool empty() const { return path.empty() && !object_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    mutable Ref<GameObject> object_;
};

}  // namespace engine
