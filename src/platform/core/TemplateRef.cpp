/*
 * Resolves a template reference: a held object wins, otherwise the path is loaded and the result
 * kept for later calls.
 */
#include "platform/core/TemplateRef.h"

#include "platform/core/AssetSource.h"
#include "platform/core/GameObject.h"

namespace engine {

TemplateRef::TemplateRef(GameObject* object) : object_(object) {}

GameObject* TemplateRef::Get() const {
    if (GameObject* o = object_.Get()) return o;
    if (path.empty()) return nullptr;
    GameObject* o = AssetSource::Get().Template(path);
    object_ = o;
    return o;
}

}  // namespace engine
