/*
 * Handles a component's enabled state and its timed work. SetEnabled stores the flag at once, but
 * the hooks run only for an awoken component on an active object in the scene, through
 * SetEnabledNotified. Coroutines and delayed calls both become sequences tied to the component,
 * and are stopped by its id.
 */
#include "platform/core/Component.h"

#include "platform/core/ActiveList.h"
#include "platform/core/GameObject.h"
#include "platform/core/SafeCall.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/time/SequenceControl.h"

namespace engine {

// ActiveList keeps raw pointers, so a component that is still listed must leave before its memory
// goes.
Component::~Component() {
    for (auto& m : lists_) {
        if (m.list) m.list->Remove(*this);
    }
}

void Component::KeepInList(ActiveList& list, bool on) {
    if (on)
        list.Add(*this);
    else
        list.Remove(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy() && owner_->inScene();
}

std::string Component::Describe() const {
    std::string type = type_ ? type_->name : "component";
    return (owner_ ? owner_->transform().Path() : std::string("?")) + " (" + type + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) Scene::Get().NoteStartsMayRun();
    // The new flag is kept even when the hooks cannot run yet; only the notification is skipped.
    if (!owner_ || !owner_->inScene() || !owner_->activeInHierarchy() || !awoken_ || destroyed_) return;
    SetEnabledNotified(enabled);
    if (enabled && !started_) Scene::Get().QueueStart(this);
}

// enableNotified_ remembers which hook ran last, so OnEnable and OnDisable alternate: a second
// request for the same state does nothing, and OnDisable does not run without an OnEnable before
// it.
void Component::SetEnabledNotified(bool on) {
    if (on == enableNotified_) return;
    enableNotified_ = on;
    ++enableEpoch_;
    if (on) {
        ActiveChanged(true);
        SafeCall(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        SafeCall(*this, "OnDisable", [this] { OnDisable(); });
        ActiveChanged(false);
    }
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
    // Only an object in the scene has to be active; one outside it passes this check even when
    // inactive.
    if (destroyed_ || !owner_ || (owner_->inScene() && !owner_->activeInHierarchy())) {
        // Like the engines this models: an inactive object cannot start sequences.
        Log::Warning("StartCoroutine on inactive or destroyed {}", Describe());
        return {};
    }
    return sequences::Start(*this, std::move(sequence));
}

void Component::StopCoroutine(SequenceHandle handle) {
    sequences::Stop(handle.id);
}
void Component::StopAllCoroutines() {
    sequences::StopOwner(GetId(), true, false);
}

namespace {
// Takes fn by value so that the coroutine's frame owns it across the waits. A negative repeat
// means a single call; with delay 2 and repeat 0.5 the calls fall due at about 2, 2.5 and 3
// seconds.
Sequence DelayedCall(std::function<void()> fn, float delay, float repeat) {
    co_await WaitForSeconds(delay);
    for (;;) {
        fn();
        if (repeat < 0) co_return;
        co_await WaitForSeconds(repeat);
    }
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float delay) {
    if (destroyed_) return;
    sequences::Start(*this, DelayedCall(std::move(fn), delay, -1), true, {});
}

void Component::Invoke(std::string_view method, float delay) {
    InvokeRepeating(method, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    if (destroyed_) return;
    // The name is looked up when the call is scheduled, so an unknown one is reported here and
    // nothing is queued.
    const TypeInfo::Message* m = type_ ? type_->FindMessage(method) : nullptr;
    if (!m) {
        Log::Warning("Invoke: {} has no method named {}", Describe(), method);
        return;
    }
    // Resolved again at each call, so a component that is gone by then is skipped instead of
    // reached through a stale pointer.
    Ref<Component> self(this);
    auto call = [self, m] {
        if (Component* c = self.Get()) m->call(*c, {});
    };
    sequences::Start(*this, DelayedCall(call, delay, interval), true, std::string(method));
}

void Component::CancelInvoke() {
    sequences::StopOwner(GetId(), false, true);
}
void Component::CancelInvoke(std::string_view method) {
    std::string n(method);
    sequences::StopOwner(GetId(), false, true, &n);
}
bool Component::IsInvoking(std::string_view method) const {
    return sequences::HasInvoke(GetId(), std::string(method));
}

}  // namespace engine
