#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one scene object relative to its parent, and the parent and
// child links. Lives inside its GameObject; world values are cached and recomputed after a change
// anywhere above.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quat::AngleAxis(degrees, {0, 0, 1})); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or by path "BoosterPanel/Booster_Panel"; inactive children are found too.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    // "Canvas/MenuComplete/Stars": names from the root down.
    std::string Path() const;

    // Rises whenever this transform's world position, rotation or scale may have changed (it or
    // one above it moved): a renderer can tell that its object stayed where it was.
    uint32_t worldVersion() const { return worldVersion_; }
    // Rises whenever any transform changes; lets physics skip syncing when nothing moved.
    static uint64_t ChangeEpoch() { return changeEpoch_; }
    // Rises whenever a parent or a sibling order changes anywhere.
    static uint64_t HierarchyEpoch() { return hierarchyEpoch_; }

    // A system that mirrors some transforms (physics mirrors its colliders') watches them, and
    // takes the list of the watched subtrees that changed since it last looked: the top of each
    // changed subtree that holds a watch, once. Moving the aim dots then costs the board nothing.
    void AddWatch() { AdjustWatches(1); }
    void RemoveWatch() { AdjustWatches(-1); }
    // Watches on this transform itself, and on it and everything below it.
    int ownWatches() const { return ownWatches_; }
    int watchesBelow() const { return watches_; }
    // The changed watched transforms since the last call, oldest change first.
    static std::vector<Transform*> TakeWatchedChanges();
    static bool AnyWatchedChange() { return !watchedChanges_.empty(); }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    // Own values or parent changed: marks the subtree dirty and notes it for the watchers.
    void Changed();
    void AdjustWatches(int delta);
    void Refresh() const;
    void Unlink();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    uint32_t worldVersion_ = 0;  // rises each time dirty_ is set
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};

    int ownWatches_ = 0;
    int watches_ = 0;                  // own and all below
    bool watchedChangeNoted_ = false;  // in watchedChanges_

    static inline uint64_t changeEpoch_ = 1;
    static inline uint64_t hierarchyEpoch_ = 1;
    static inline std::vector<Transform*> watchedChanges_;
};

}  // namespace engine
