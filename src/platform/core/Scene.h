#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

// The running scene: owns every live scene object, keeps components in creation order for the
// frame loop, and carries out deferred destruction as one batch.
class Scene {
public:
    static Scene& Get();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Takes a detached tree (built from data or copied) into the scene and wakes it:
    // Awake of every active component, then OnEnable, then Start before its first Update.
    GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
    // Same for a tree whose objects are owned elsewhere until now (all are moved in).
    void AdoptAll(std::vector<std::unique_ptr<GameObject>> objects, const std::vector<GameObject*>& roots);
    std::unique_ptr<GameObject> NewDetached(std::string name);

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::vector<GameObject*> AllObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

    // Frame-loop entry points (see FrameLoop).
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationPause(bool paused);
    void FlushDestroyed();

    // Some object was marked to be destroyed at the end of this frame and is still there.
    bool HasMarkedObjects() const { return markedObjects_; }
    void QueueDestroy(GameObject* o, float delay);
    void QueueDestroy(Component* c, float delay);
    void DestroyNow(GameObject* o);
    // Destroys every object not marked to survive scene loads.
    void UnloadAll(bool includeSurvivors);

    void QueueStart(Component* c);
    // A waiting component may have turned on (enabled, or its object activated): the next
    // RunStarts walks its queue again.
    void NoteStartsMayRun() { startsMayRun_ = true; }
    void RegisterComponent(Component* c);
    int RootIndex(const GameObject* o) const;
    void SetRootIndex(GameObject* o, int index);
    void AddRoot(GameObject* o);
    void RemoveRoot(GameObject* o);

    GameObject* FindByName(std::string_view name) const;
    GameObject* FindByTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllByTag(std::string_view tag) const;

private:
    void Wake(const std::vector<GameObject*>& objects);
    void DestroyTree(GameObject* root);
    struct Pending;
    void FlushBatch(const std::vector<Pending>& due);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    uint32_t destroyMark_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    // The components whose kinds declare each hook, in the order of components_; entries of
    // destroyed ones turn null until the next flush.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    void ForgetComponents(const auto& dead);
    void CompactComponents();
    bool markedObjects_ = false;
    std::vector<Ref<Component>> pendingStart_;
    // Whether anything was queued or turned on since the queue was last walked: a board's
    // disabled components wait in it for good, and walking them every frame found nothing.
    bool startsMayRun_ = true;
    struct Pending {
        ObjectId id;
        bool isObject;
        double due;
    };
    std::vector<Pending> destroyQueue_;
    bool componentsDirty_ = false;
};

}  // namespace engine
