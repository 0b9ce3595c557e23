/*
 * Keeps local position, rotation and scale as the source of truth and works out world values only
 * when they are read. Setters store a local value and call Changed, which marks the subtree dirty;
 * world getters call Refresh, which first brings the ancestors up to date. Changed also feeds the
 * epoch counters and a static list of watched transforms that TakeWatchedChanges hands over.
 * Reparenting must keep three things in step: the child lists, the watch counts of all ancestors
 * and the cached world values.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

void Transform::MarkDirty() {
    // Counted before the early return, so the epoch rises even if this transform was already
    // dirty.
    ++changeEpoch_;
    // A clean transform always has clean ancestors, so a dirty one has dirty descendants.
    if (dirty_) return;
    dirty_ = true;
    ++worldVersion_;
    for (Transform* c : children_) c->MarkDirty();
}

Transform::~Transform() {
    // Without this the static list would keep a pointer to a destroyed transform.
    if (watchedChangeNoted_) std::erase(watchedChanges_, this);
}

void Transform::Changed() {
    dirty_ = false;  // force the walk so children are marked too
    MarkDirty();
    // A child and its parent that are each changed are both listed, so a taker can meet one
    // subtree twice.
    if (watches_ > 0 && !watchedChangeNoted_) {
        watchedChangeNoted_ = true;
        watchedChanges_.push_back(this);
    }
}

void Transform::AdjustWatches(int delta) {
    ownWatches_ += delta;
    // Each ancestor carries the sum for its subtree, so Changed can decide from one number without
    // walking down.
    for (Transform* t = this; t; t = t->parent_) t->watches_ += delta;
}

std::vector<Transform*> Transform::TakeWatchedChanges() {
    std::vector<Transform*> out;
    out.swap(watchedChanges_);
    // Clearing the flag lets the next change be noted again.
    for (Transform* t : out) t->watchedChangeNoted_ = false;
    return out;
}

void Transform::Refresh() const {
    if (!dirty_) return;
    if (parent_) {
        // The parent's cached values are read directly below, so they must be fresh first. With an
        // unrotated parent at x 10 and scale 2, local x 3 gives world x 10 + 2 * 3 = 16.
        parent_->Refresh();
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
        // Scales multiply axis by axis and ignore rotation, so the shear of a rotated child under
        // an unevenly scaled parent is not represented.
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * Vec3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    Changed();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
}

Vec3 Transform::position() const {
    Refresh();
    return worldPosition_;
}
Quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}
Vec3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

static float SafeInv(float v) {
    // A flattened axis yields 0 instead of infinity: 4 gives 0.25, 0 gives 0.
    return std::abs(v) > 1e-12f ? 1.f / v : 0.f;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Refresh();
    return worldPosition_ + worldRotation_ * Vec3::Scale(worldScale_, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    // Undoes TransformPoint in reverse order: shift, rotation, then scale. World x 16 under origin
    // 10 and scale 2 comes back as (16 - 10) * 0.5 = 3.
    Vec3 d = worldRotation_.Inverse() * (world - worldPosition_);
    return {d.x * SafeInv(worldScale_.x), d.y * SafeInv(worldScale_.y), d.z * SafeInv(worldScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

void Transform::Unlink() {
    if (!parent_) return;
    // Must run while parent_ is still set, as the chain upwards is lost afterwards.
    for (Transform* t = parent_; t; t = t->parent_) t->watches_ -= watches_;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refuse cycles: a transform cannot go below itself.
    if (parent && (parent == this || parent->IsChildOf(this))) return;
    // Read before the link changes, because a later Refresh would use the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    ++hierarchyEpoch_;
    Unlink();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        for (Transform* t = parent_; t; t = t->parent_) t->watches_ += watches_;
    }
    if (worldPositionStays) {
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent of scale 2 becomes local 3; on an axis where the
            // parent's scale is 0 it becomes 0 and the world scale is not kept.
            localScale_ = {ws.x * SafeInv(ps.x), ws.y * SafeInv(ps.y), ws.z * SafeInv(ps.z)};
        } else {
            localScale_ = ws;
        }
        localRotation_ = parent_ ? (parent_->rotation().Inverse() * wr).Normalized() : wr;
        dirty_ = false;
        MarkDirty();
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    }
    // Needed even if the local values stayed, since world values now follow another parent.
    Changed();
    // Called last, when links, watch counts and local values are settled.
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" equals "A/B", a leading slash has no effect and an
        // empty path returns this transform.
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = cur->parent_;
        } else {
            for (Transform* c : cur->children_) {
                // With duplicate names the first in sibling order wins.
                if (c->owner_.name == part) {
                    next = c;
                    break;
                }
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootSiblingIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    ++hierarchyEpoch_;
    if (!parent_) {
        ++changeEpoch_;
        owner_.SetRootSiblingIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and 9 puts
    // it last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    ++changeEpoch_;
}

void Transform::SetAsLastSibling() {
    // The child count is one too many once this child is taken out; the clamp brings 3 down to 2.
    SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        // A transform counts as a child of itself, and a null ancestor gives false.
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

std::string Transform::Path() const {
    std::string p = owner_.name;
    for (const Transform* t = parent_; t; t = t->parent_) p = t->owner_.name + "/" + p;
    return p;
}

}  // namespace engine
