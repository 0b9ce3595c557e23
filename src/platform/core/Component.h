#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Sequence;
class ActiveList;
struct SequenceHandle;
struct TypeInfo;

// Argument of a named message: empty, or a value the handler takes (int, float, bool,
// std::string, Ref<GameObject>...).
using MessageArg = std::any;

// A behaviour attached to a scene object. The hooks are called by the frame loop (see
// time/FrameLoop.h for the order); the component's owner is alive for as long as it is.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsBeingDestroyed() const { return destroyed_; }
    const TypeInfo* type() const { return type_; }
    // "Canvas/Menu (ComponentName)": for diagnostics.
    std::string Describe() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Timed sequences owned by this component. The first step runs at once; they stop when the
    // component is destroyed or its object deactivated, not when it is only disabled.
    SequenceHandle StartCoroutine(Sequence sequence);
    void StopCoroutine(SequenceHandle handle);
    void StopAllCoroutines();

    // Delayed calls: run after `delay` seconds of game time. By name, the handler registered
    // for this component's type is called. They die with the component and with CancelInvoke,
    // and keep going while the object is inactive.
    void Invoke(std::string_view method, float delay);
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    template <class T>
    T* GetComponent() const;

    // Rises whenever any component's OnEnable or OnDisable runs.
    static uint64_t EnableEpoch() { return enableEpoch_; }

protected:
    // The component turns on (just before OnEnable) or off (just after OnDisable). Kinds that
    // systems visit every frame keep themselves in their ActiveList here.
    virtual void ActiveChanged(bool /*on*/) {}
    void KeepInList(ActiveList& list, bool on);

private:
    friend class GameObject;
    friend class Scene;
    friend class Instantiator;
    friend class SceneBuilder;
    friend class ActiveList;
    void SetEnabledNotified(bool on);

    // The lists this component is in, and where (a component is in two at most).
    struct Membership {
        ActiveList* list = nullptr;
        uint32_t index = 0;
    };
    Membership lists_[2];
    static inline uint64_t enableEpoch_ = 0;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    uint32_t destroyMark_ = 0;  // the Scene's stamp while it destroys this component's object
};

}  // namespace engine
