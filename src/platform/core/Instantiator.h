#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/Vec3.h"

namespace engine {

// Copies a template (or any object) with every registered component field value. References
// that point inside the copied tree point to the copy's own objects; references outside stay.
class Instantiator {
public:
    // At a world position and rotation, under `parent` if given.
    static GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation,
                                   GameObject* parent = nullptr);
    // Keeps the original's local position, rotation and scale, under `parent` if given.
    static GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

private:
    static GameObject* Copy(GameObject* original, GameObject* parent, const Vec3* position,
                            const Quat* rotation);
};

inline GameObject* Instantiate(const TemplateRef& t, Vec3 position, Quat rotation,
                               GameObject* parent = nullptr) {
    return Instantiator::Instantiate(t.Get(), position, rotation, parent);
}
inline GameObject* Instantiate(const TemplateRef& t, GameObject* parent = nullptr) {
    return Instantiator::Instantiate(t.Get(), parent);
}
inline GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation,
                               GameObject* parent = nullptr) {
    return Instantiator::Instantiate(original, position, rotation, parent);
}

}  // namespace engine
