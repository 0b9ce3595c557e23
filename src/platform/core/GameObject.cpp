/*
 * Keeps each object's effective active state in step with its parents and tells components when it
 * changes. SetActive and OnParentChanged both end in RefreshActive, which recomputes the state and
 * passes the change down the tree; Attach does the matching wake-up for a single new component.
 * The awoken_ flag is shared by both paths so that Awake is not run twice. Messages go to handlers
 * found through each component's TypeInfo, while tag lookups, root order and destruction are
 * handed to the Scene.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/SafeCall.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/time/SequenceControl.h"

namespace engine {

GameObject::GameObject() : transform_(*this) {}

// The children's parent pointers are cleared directly, without OnParentChanged, so no activation
// callbacks run during deletion and no child is left pointing at a dead parent.
GameObject::~GameObject() {
    // Children are owned by the same container and unlinked by the scene before deletion.
    for (Transform* c : transform_.children_) c->parent_ = nullptr;
    transform_.Unlink();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene& s = Scene::Get();
    return s.Adopt(s.NewDetached(std::move(name)), parent);
}

// Layers stay within 0 to 31, so each fits one bit of a 32-bit mask. The epoch rises only on a
// real change: SetLayer(40) on an object already on layer 31 leaves it alone.
void GameObject::SetLayer(int layer) {
    int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped != layer_) ++layerEpoch_;
    layer_ = clamped;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(inScene_);
}

// Expects parent_ to hold the new parent already. Only parentless objects belong in the scene's
// root list, and the new parent may be inactive, so the active state is recomputed as well.
void GameObject::OnParentChanged() {
    if (inScene_) {
        if (transform_.parent_)
            Scene::Get().RemoveRoot(this);
        else
            Scene::Get().AddRoot(this);
    }
    RefreshActive(inScene_);
}

int GameObject::RootSiblingIndex() const {
    return inScene_ ? Scene::Get().RootIndex(this) : 0;
}
void GameObject::SetRootSiblingIndex(int index) {
    if (inScene_) Scene::Get().SetRootIndex(this, index);
}

// An object is active when its own switch is on and its parent is active. If the result is
// unchanged the whole subtree can be skipped, because the children depend on nothing else here:
// switching off a child under an inactive parent stops at once. With notify false, or while
// destruction is pending, the flags still change but no component is told.
void GameObject::RefreshActive(bool notify) {
    const Transform* p = transform_.parent_;
    bool now = activeSelf_ && (!p || p->owner_.activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) Scene::Get().NoteStartsMayRun();
    if (notify && !pendingDestroy_) {
        if (now) {
            // Walks by index and rereads the size, since Awake may add components and reallocate
            // the vector.
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->destroyed_) continue;
                if (!c->awoken_) {
                    // Set before the call, so an Awake that switches its own object off and on
                    // again does not run a second time.
                    c->awoken_ = true;
                    SafeCall(*c, "Awake", [c] { c->Awake(); });
                }
                if (c->enabled_) c->SetEnabledNotified(true);
                if (!c->started_) Scene::Get().QueueStart(c);
            }
        } else {
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                c->SetEnabledNotified(false);
                sequences::StopOwner(c->GetId(), true, false);
            }
        }
    }
    // Children come last because they read this object's activeInHierarchy_, which must already be
    // updated.
    for (Transform* ch : transform_.children_) ch->owner_.RefreshActive(notify);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    auto c = type.create();
    Component* raw = c.get();
    Attach(std::move(c), &type);
    return raw;
}

// Owner and type are set before Awake so the component can use them there. Outside the scene the
// component is only stored, and Awake does not run here.
void GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    if (!inScene_) return;
    Scene::Get().RegisterComponent(raw);
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        SafeCall(*raw, "Awake", [raw] { raw->Awake(); });
        // Checked after Awake, which may have disabled or destroyed the component.
        if (raw->enabled_ && !raw->destroyed_) raw->SetEnabledNotified(true);
        Scene::Get().QueueStart(raw);
    }
}

int GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    int n = SendMessageIfHandled(message, arg);
    if (n == 0)
        Log::Warning("message \"{}\" sent to {}: no component handles it", message, transform_.Path());
    return n;
}

int GameObject::SendMessageIfHandled(std::string_view message, const MessageArg& arg) {
    int n = 0;
    // Handlers may add components: walk by index over the ones present now.
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->type_) continue;
        if (const auto* m = c->type_->FindMessage(message)) {
            // Counted before the call, so the total is of handlers found, whatever happens inside
            // them.
            ++n;
            SafeCall(*c, "message", [&] { m->call(*c, arg); });
        }
    }
    return n;
}

int GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
    int n = BroadcastIfHandled(message, arg);
    if (n == 0)
        Log::Warning("message \"{}\" broadcast to {}: no component below handles it", message,
                     transform_.Path());
    return n;
}

// The children are listed after this object's own handlers have run, and held as Refs because a
// handler may destroy a sibling before its turn. An inactive child is skipped with everything
// below it.
int GameObject::BroadcastIfHandled(std::string_view message, const MessageArg& arg) {
    int n = SendMessageIfHandled(message, arg);
    std::vector<Ref<GameObject>> kids(transform_.children_.size());
    for (size_t i = 0; i < kids.size(); ++i) kids[i] = &transform_.children_[i]->owner_;
    for (auto& k : kids) {
        if (GameObject* g = k.Get(); g && g->activeInHierarchy_) n += g->BroadcastIfHandled(message, arg);
    }
    return n;
}

// A name without a slash goes to the scene's name lookup; a path is matched from the roots, with
// or without a leading slash. "/A/B/C" becomes first "A" and rest "B/C". When several roots share
// the name, the search goes on until one leads to an active object.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    Scene& s = Scene::Get();
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return s.FindByName(nameOrPath);
    std::string_view first = nameOrPath.substr(0, slash);
    bool absolute = first.empty();
    if (absolute) {
        nameOrPath.remove_prefix(1);
        slash = nameOrPath.find('/');
        first = nameOrPath.substr(0, slash);
    }
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (GameObject* r : s.roots()) {
        if (r->name != first) continue;
        if (Transform* t = r->transform().Find(rest); t && t->gameObject().activeInHierarchy_)
            return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Scene::Get().FindByTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Scene::Get().FindAllByTag(tag);
}

void Destroy(GameObject* object, float delay) {
    if (object) Scene::Get().QueueDestroy(object, delay);
}
void Destroy(Component* component, float delay) {
    if (component) Scene::Get().QueueDestroy(component, delay);
}
void DestroyImmediate(GameObject* object) {
    if (object) Scene::Get().DestroyNow(object);
}
// The flag goes on the topmost object, so a call on a child marks its root.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->transform().root()->gameObject();
    root.dontDestroyOnLoad_ = true;
}

}  // namespace engine
