/*
 * Owns the live objects and takes their components through waking, starting, per-frame hooks and
 * destruction. Adopted trees move into objects_, their components go on the hook lists, and Wake
 * then queues them for RunStarts, which starts those that are active and enabled. The update loops
 * walk their lists by index while callbacks may append entries or turn them null. Queued
 * destruction waits for FlushDestroyed and is held by id, so a target that went earlier is
 * skipped.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/SafeCall.h"
#include "platform/core/TypeInfo.h"
#include "platform/time/SequenceControl.h"
#include "platform/time/Time.h"

namespace engine {

Scene& Scene::Get() {
    static Scene s;
    return s;
}

// The caller owns the result: no list here knows the object until Adopt or AdoptAll takes it.
std::unique_ptr<GameObject> Scene::NewDetached(std::string name) {
    std::unique_ptr<GameObject> o(new GameObject());
    o->name = std::move(name);
    return o;
}

namespace {
// Puts a parent ahead of its children, an order AdoptAll relies on when it works out activity.
void CollectTree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->transform().children()) CollectTree(&c->gameObject(), out);
}
}  // namespace

// The parent link is set before AdoptAll, which would otherwise list r as a scene root and settle
// its activity without the parent.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    GameObject* r = root.get();
    std::vector<std::unique_ptr<GameObject>> owned;
    owned.push_back(std::move(root));
    // Children of a detached tree built by hand are owned by their parents' builders; the
    // single-object case is the common one (GameObject::Create).
    if (parent) r->transform().SetParent(&parent->transform(), false);
    AdoptAll(std::move(owned), {r});
    return r;
}

void Scene::AdoptAll(std::vector<std::unique_ptr<GameObject>> objects,
                     const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> order;
    for (GameObject* r : roots) CollectTree(r, order);
    for (auto& o : objects) {
        o->inScene_ = true;
        objects_.push_back(std::move(o));
    }
    startsMayRun_ = true;
    for (GameObject* r : roots) {
        if (!r->transform().parent()) AddRoot(r);
    }
    // Parents come first in order, so each object reads a parent value that is already settled:
    // under an inactive root, a child with activeSelf_ true still ends up inactive.
    for (GameObject* o : order) {
        o->inScene_ = true;
        const Transform* p = o->transform().parent();
        o->activeInHierarchy_ = o->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        for (auto& c : o->components_) RegisterComponent(c.get());
    }
    // Comes last, so that an Awake searching the scene finds the whole batch with its activity
    // settled.
    Wake(order);
}

void Scene::Wake(const std::vector<GameObject*>& order) {
    // All Awakes first, so that singletons set there are seen by every OnEnable.
    std::vector<Ref<Component>> woken;
    for (GameObject* o : order) {
        if (!o->activeInHierarchy_) continue;
        // Indexed, with the size read again each time, so the walk survives an Awake that makes
        // this vector grow.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ || c->destroyed_) continue;
            // Set before the call, so a nested Wake reaching the same component does not wake it
            // twice.
            c->awoken_ = true;
            woken.emplace_back(c);
            SafeCall(*c, "Awake", [c] { c->Awake(); });
        }
    }
    // Held as Refs because a hook may destroy a component woken earlier; that one then resolves to
    // null.
    for (auto& r : woken) {
        Component* c = r.Get();
        if (!c || c->destroyed_) continue;
        // A disabled component gets no enable notice but is still queued below, and waits there
        // until it is turned on.
        if (c->enabled_ && c->owner_->activeInHierarchy_) c->SetEnabledNotified(true);
        QueueStart(c);
    }
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

void Scene::RegisterComponent(Component* c) {
    components_.push_back(c);
    // Kinds without a hook are never visited for it: most of the board's components have none.
    const TypeInfo* t = c->type_;
    // Without type info nothing tells which hooks the component lacks, so it goes on all three
    // lists.
    if (!t || t->fixedUpdates) fixedUpdaters_.push_back(c);
    if (!t || t->updates) updaters_.push_back(c);
    if (!t || t->lateUpdates) lateUpdaters_.push_back(c);
}

// Entries turn null instead of being erased because a hook loop may be walking the list. With [A,
// B, C], erasing A while B runs at index 1 would move C to 1, and the loop would go on to 2 and
// miss it.
void Scene::ForgetComponents(const auto& dead) {
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) {
        for (Component*& c : *list) {
            if (c && dead(c)) c = nullptr;
        }
    }
    componentsDirty_ = true;
}

// Shifts entries, so it must not run while one of the Run methods is walking a list.
void Scene::CompactComponents() {
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase(*list, nullptr);
    componentsDirty_ = false;
}

// The flag is raised even for a component already queued, since that one may just have become
// ready. startQueued_ stays true while RunStarts puts a component back, which keeps it in the
// queue only once.
void Scene::QueueStart(Component* c) {
    startsMayRun_ = true;
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

void Scene::RunStarts() {
    // Unless something was queued or turned on, a walk would only put every waiting component
    // back in the same order.
    if (!startsMayRun_) return;
    // Cleared before the walk, so a Start that queues or enables something raises it again for the
    // next call.
    startsMayRun_ = false;
    // Starts may create components: those wait for the next frame.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& r : batch) {
        Component* c = r.Get();
        if (!c) continue;
        if (c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(r);  // starts once it is active and enabled
            continue;
        }
        // Set before the call: a Start that throws is logged and not tried again, and the
        // component still gets its updates.
        c->started_ = true;
        c->startQueued_ = false;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
}

void Scene::RunFixedUpdate() {
    // The size is fixed on entry, so components appended by a hook are first visited on the next
    // call.
    size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (c && c->isActiveAndEnabled()) SafeCall(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
}

void Scene::RunUpdate() {
    size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        // started_ holds back a component created since the last RunStarts, so that no Update
        // comes ahead of its Start.
        if (c && c->started_ && c->isActiveAndEnabled()) SafeCall(*c, "Update", [c] { c->Update(); });
    }
}

void Scene::RunLateUpdate() {
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) SafeCall(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void Scene::RunApplicationPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled())
            SafeCall(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

// Only an undelayed request sets the mark, and repeats of it are dropped. A delayed one just
// records its due time: at time 10 with a delay of 2, the entry falls due at 12. A negative delay
// counts as zero.
void Scene::QueueDestroy(GameObject* o, float delay) {
    if (delay <= 0) {
        if (o->pendingDestroy_) return;
        o->pendingDestroy_ = true;
        markedObjects_ = true;
    }
    destroyQueue_.push_back({o->GetId(), true, Time::timeAsDouble() + std::max(0.f, delay)});
}

void Scene::QueueDestroy(Component* c, float delay) {
    if (delay <= 0) {
        if (c->destroyed_) return;
        // Marked at once: GetComponent no longer returns it, but its hooks finish this frame.
    }
    destroyQueue_.push_back({c->GetId(), false, Time::timeAsDouble() + std::max(0.f, delay)});
}

void Scene::FlushDestroyed() {
    double now = Time::timeAsDouble();
    // OnDestroy may destroy more: those go in the same batch (a few rounds at most).
    for (int round = 0; round < 8 && !destroyQueue_.empty(); ++round) {
        std::vector<Pending> due;
        std::vector<Pending> later;
        for (auto& p : destroyQueue_) (p.due <= now ? due : later).push_back(p);
        // The later entries go back before any hook runs, so whatever an OnDestroy queues is
        // appended to them and sorted in the next round.
        destroyQueue_.swap(later);
        if (due.empty()) break;
        FlushBatch(due);
    }
    if (componentsDirty_) CompactComponents();
    // Every object marked without a delay has just gone.
    markedObjects_ = false;
}

void Scene::FlushBatch(const std::vector<Pending>& due) {
    for (auto& p : due) {
        // Resolve returns the base type; the flag stored when the entry was queued is what makes
        // each static_cast right.
        if (p.isObject) {
            if (auto* o = static_cast<GameObject*>(Object::Resolve(p.id))) DestroyTree(o);
        } else if (auto* c = static_cast<Component*>(Object::Resolve(p.id))) {
            GameObject* owner = c->owner_;
            c->destroyed_ = true;
            c->SetEnabledNotified(false);
            // Pairs with Awake: a component that was not woken gets no OnDestroy either.
            if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
            sequences::StopOwner(c->GetId(), true, true);
            ForgetComponents([c](const Component* x) { return x == c; });
            // Frees c, so it must follow the hook and the removal from the lists.
            std::erase_if(owner->components_, [c](auto& u) { return u.get() == c; });
        }
    }
}

void Scene::DestroyNow(GameObject* o) {
    DestroyTree(o);
    // The hook lists may be being walked: they are compacted at the flush.
    std::erase(components_, nullptr);
}

// Works in passes over the whole tree: disable, run OnDestroy, unlist, cut links, free. This call
// frees nothing until its hooks have run, so an OnDestroy can still read its parent and siblings.
void Scene::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            c->SetEnabledNotified(false);
        }
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
            sequences::StopOwner(c->GetId(), true, true);
        }
    }
    // Stamped rather than kept in hash sets: this runs for every popped ball and spark, and
    // each run walks the whole scene. A nested destroy (from an OnDestroy) takes its own stamp.
    uint32_t mark = ++destroyMark_;
    for (GameObject* o : tree) {
        o->destroyMark_ = mark;
        for (auto& c : o->components_) c->destroyMark_ = mark;
    }
    ForgetComponents([mark](const Component* c) { return c->destroyMark_ == mark; });
    root->transform().Unlink();
    RemoveRoot(root);
    // Children first, so that no object outlives... nothing: all links are cut before deletion.
    for (GameObject* o : tree) {
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
    }
    // The stamp lets one walk of objects_ find the whole tree, whatever its size.
    std::erase_if(objects_, [mark](auto& u) { return u->destroyMark_ == mark; });
}

void Scene::UnloadAll(bool includeSurvivors) {
    // Gathered first because DestroyTree edits roots_, and as Refs because an OnDestroy may take
    // another doomed root with it.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : roots_) {
        if (includeSurvivors || !r->dontDestroyOnLoad_) doomed.emplace_back(r);
    }
    for (auto& r : doomed) {
        if (GameObject* o = r.Get()) DestroyTree(o);
    }
    CompactComponents();
    // Otherwise the queues stay: survivors still need their entries, and those of destroyed
    // targets resolve to null.
    if (includeSurvivors) {
        pendingStart_.clear();
        destroyQueue_.clear();
    }
}

// An object that is not a root also yields 0, the same answer as the first root.
int Scene::RootIndex(const GameObject* o) const {
    auto it = std::find(roots_.begin(), roots_.end(), o);
    return it == roots_.end() ? 0 : static_cast<int>(it - roots_.begin());
}

// Removal comes first, so index counts positions without o: in [A, B, C], moving A to 2 gives [B,
// C, A].
void Scene::SetRootIndex(GameObject* o, int index) {
    RemoveRoot(o);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, o);
}

void Scene::AddRoot(GameObject* o) {
    if (std::find(roots_.begin(), roots_.end(), o) == roots_.end()) roots_.push_back(o);
}

void Scene::RemoveRoot(GameObject* o) {
    std::erase(roots_, o);
}

// Skips inactive objects; among equal names the one adopted earliest wins, as objects_ keeps that
// order.
GameObject* Scene::FindByName(std::string_view name) const {
    for (auto& o : objects_) {
        if (o->activeInHierarchy_ && o->name == name) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindByTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    }
    return nullptr;
}

// Inactive objects are left out here too, and no match gives an empty vector.
std::vector<GameObject*> Scene::FindAllByTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_) {
        if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    }
    return out;
}

}  // namespace engine
