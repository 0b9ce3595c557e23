/*
 * Serves particle bursts from pools filled in Awake. Each named burst maps to a fixed index of
 * effectDetails and goes through Play, which takes the first inactive copy, activates and places
 * it, then starts its particles and clips. A copy's own active flag is the only mark that it is in
 * use. The tinted pop and the spider first dress the copy that FreeCopy returns; Play then finds
 * the same one, because it is still inactive.
 */
#include "creatures/EffectManager.h"

#include "level/ObjectNames.h"
#include "platform/anim/Animation.h"
#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(EffectManager);

using engine::GameObject;

namespace {
// These indexes must match the order of effectDetails in the scene data; swapping two entries
// there swaps the bursts shown.
constexpr size_t kBubble = 0;
constexpr size_t kChain = 1;
constexpr size_t kBlast = 2;
constexpr size_t kSpider = 3;
}  // namespace

void EffectManager::Awake() {
    instance = this;
    for (EffectDetail& d : effectDetails) {
        d.particles.clear();
        GameObject* original = d.prefab.Get();
        // An entry without a template keeps its place with an empty pool, so the indexes of later
        // entries do not shift.
        if (!original) continue;
        GameObject* holder = GameObject::Create("_" + original->name);
        // Made under a hidden holder, so that no copy plays (or sounds) before it is asked to.
        holder->SetActive(false);
        for (int i = 0; i < d.pool; ++i) {
            GameObject* copy = engine::Instantiate(d.prefab, holder);
            if (!copy) break;
            copy->SetActive(false);
            d.particles.emplace_back(copy);
        }
        holder->transform().SetParent(&transform(), false);
        holder->transform().SetPosition({0, 0, 0});
        // The copies stay hidden here, as each was switched off itself; only the holder becomes
        // active.
        holder->SetActive(true);
    }
}

GameObject* EffectManager::FreeCopy(size_t index) const {
    // With two entries set up, a blast (index 2) finds no copy and so shows nothing.
    if (index >= effectDetails.size()) return nullptr;
    for (const auto& r : effectDetails[index].particles) {
        GameObject* copy = r.Get();
        if (copy && !copy->activeSelf()) return copy;
    }
    return nullptr;
}

GameObject* EffectManager::Play(size_t index, engine::Vec3 position) {
    GameObject* copy = FreeCopy(index);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform().SetPosition(position);
    engine::ParticleSystem::PlayAll(*copy);
    // A copy shows many times: its clips start over with each showing.
    for (auto* clip : copy->GetComponentsInChildren<engine::Animation>()) {
        if (!clip->playAutomatically.empty()) clip->Play(clip->playAutomatically);
    }
    return copy;
}

void EffectManager::BubbleExplosion(engine::Vec3 position) {
    Play(kBubble, position);
}

void EffectManager::BubbleExplosion(engine::Vec3 position, engine::Color tint) {
    GameObject* copy = FreeCopy(kBubble);
    if (!copy) return;
    // Tinted before it plays: particles take their colours when they are emitted.
    for (auto* ps : copy->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (ps->gameObject().name != ObjectName::Tinted) continue;
        // Only red, green and blue are replaced. An end colour with alpha 0 keeps it under a red
        // tint, giving 1, 0, 0, 0, so the fade survives.
        ps->startColor = {tint.r, tint.g, tint.b, ps->startColor.a};
        ps->endColor = {tint.r, tint.g, tint.b, ps->endColor.a};
    }
    Play(kBubble, position);
}

void EffectManager::ChainExplosion(engine::Vec3 position) {
    Play(kChain, position);
}

void EffectManager::BlastExplosion(engine::Vec3 position) {
    engine::Random::LooksScope looks;
    Play(kBlast, position);
}

void EffectManager::SpiderBreakFree(engine::Vec3 position, const std::string& spiderSprite) {
    GameObject* copy = FreeCopy(kSpider);
    if (!copy) return;
    if (!spiderSprite.empty()) {
        if (engine::Transform* spider = copy->transform().Find(ObjectName::SpiderChild)) {
            if (auto* sr = spider->gameObject().GetComponent<engine::SpriteRenderer>())
                sr->sprite = spiderSprite;
        }
    }
    engine::Random::LooksScope looks;
    Play(kSpider, position);
}
