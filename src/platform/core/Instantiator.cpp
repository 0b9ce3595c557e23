/*
 * Clones an object tree in two passes. The first builds the detached objects and components and
 * records which copy stands for which original; the second copies the registered fields, using
 * that record to redirect references. Only then is the finished tree placed and handed to the
 * scene, so component fields are filled in before adoption.
 */
#include "platform/core/Instantiator.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"

namespace engine {
namespace {

// Owns the new objects until the scene adopts them, so an exception midway frees the partial copy.
// The component pairs are (copy, original) and own nothing.
struct CopyJob {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::pair<Component*, const Component*>> components;
    CloneContext map;
};

}  // namespace

GameObject* Instantiator::Instantiate(GameObject* original, Vec3 position, Quat rotation,
                                      GameObject* parent) {
    return Copy(original, parent, &position, &rotation);
}

GameObject* Instantiator::Instantiate(GameObject* original, GameObject* parent) {
    return Copy(original, parent, nullptr, nullptr);
}

// A null position or rotation means the original's local value is kept.
GameObject* Instantiator::Copy(GameObject* original, GameObject* parent, const Vec3* position,
                               const Quat* rotation) {
    if (!original) {
        Log::Warning("Instantiate of a missing template");
        return nullptr;
    }
    CopyJob job;
    Scene& scene = Scene::Get();
    // Objects and components first, so that every reference inside the tree can be mapped.
    auto copyTree = [&](auto& self, const GameObject& src, GameObject* dstParent) -> GameObject* {
        auto owned = scene.NewDetached(src.name);
        GameObject* dst = owned.get();
        job.objects.push_back(std::move(owned));
        dst->tag = src.tag;
        dst->SetLayer(src.layer());
        dst->transform().SetLocalPosition(src.transform().localPosition());
        dst->transform().SetLocalRotation(src.transform().localRotation());
        dst->transform().SetLocalScale(src.transform().localScale());
        if (dstParent) dst->transform().SetParent(&dstParent->transform(), false);
        dst->SetActive(src.activeSelf());
        job.map.map[src.GetId()] = dst->GetId();
        for (auto& c : src.components()) {
            // A skipped component gets no map entry, so a reference to it keeps pointing at the
            // original.
            if (c->IsBeingDestroyed() || !c->type()) continue;
            Component* copy = dst->AddComponent(*c->type());
            copy->SetEnabled(c->enabled());
            job.map.map[c->GetId()] = copy->GetId();
            job.components.emplace_back(copy, c.get());
        }
        for (Transform* ch : src.transform().children()) self(self, ch->gameObject(), dst);
        return dst;
    };
    GameObject* root = copyTree(copyTree, *original, nullptr);
    // Runs after the whole tree exists: a field in the first child may refer to the last one. Both
    // components share a type, so one field list fits both.
    for (auto& [dst, src] : job.components) {
        for (auto& f : src->type()->fields) f.copy(*dst, *src, job.map);
    }
    // Parenting comes before placement because position and rotation are world values. Under an
    // unrotated, unscaled parent at x = 10, a position of x = 12 ends up as local x = 2.
    if (parent) root->transform().SetParent(&parent->transform(), false);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    scene.AdoptAll(std::move(job.objects), {root});
    return root;
}

}  // namespace engine
