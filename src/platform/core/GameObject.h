#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class Scene;
struct TypeInfo;

// A scene object: name, tag, layer, active switch, transform and components. Owned by the Scene
// (or, for templates, by the resource cache); everything else holds a Ref<GameObject>.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    ~GameObject() override;

    // Creates an object in the running scene (under parent if given), active.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Rises whenever any object's layer changes: physics re-filters contacts only then.
    static uint64_t LayerEpoch() { return layerEpoch_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Templates and objects still being built are not part of the running scene.
    bool inScene() const { return inScene_; }
    bool IsBeingDestroyed() const { return pendingDestroy_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Components.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler named `message` on every component that declares one; returns how many ran.
    // A message that nothing handles is logged as a warning with the object's path, in every
    // build: a misspelt or unwired message would otherwise vanish.
    int SendMessage(std::string_view message, const MessageArg& arg = {});
    int BroadcastMessage(std::string_view message, const MessageArg& arg = {});
    // The same without the warning, for messages that by design only some objects handle; the
    // caller says why at the call.
    int SendMessageIfHandled(std::string_view message, const MessageArg& arg = {});

    // Lookups over the running scene. Like the engines this models, Find, FindWithTag and
    // FindGameObjectsWithTag see only active objects; Transform::Find sees inactive children.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool CompareTag(std::string_view t) const { return tag == t; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class SceneBuilder;
    friend class Instantiator;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject();

    void OnParentChanged();
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    void RefreshActive(bool notify);
    int BroadcastIfHandled(std::string_view message, const MessageArg& arg);
    void Attach(std::unique_ptr<Component> c, const TypeInfo* type);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool inScene_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    uint32_t destroyMark_ = 0;  // the Scene's stamp while it destroys this object's tree

    static inline uint64_t layerEpoch_ = 1;
};

// Destruction is deferred to the end of the frame's updates and happens as one batch;
// until then the target still exists. delay is in seconds of game time.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);

// The component as a T, or null: dynamic_cast's answer, remembered per dynamic type. Game code
// asks for components all the time, and each dynamic_cast compared the type's names.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T> || !std::is_polymorphic_v<T>) {
        return dynamic_cast<T*>(c);
    } else {
        struct Memo {
            const std::type_info* kind = nullptr;
            bool is = false;
        };
        static thread_local Memo memo[32];
        const std::type_info* kind = &typeid(*c);
        Memo& m = memo[(reinterpret_cast<uintptr_t>(kind) >> 4) % 32];
        if (m.kind != kind) m = {kind, dynamic_cast<T*>(c) != nullptr};
        return m.is ? static_cast<T*>(c) : nullptr;
    }
}

template <class T>
T* GameObject::AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    Attach(std::move(c), TypeInfo::Of<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* ch : transform_.children()) {
        ch->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

// Component helpers that need GameObject complete.
template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

}  // namespace engine
