/*
 * Keeps one pool of board slots across scene loads. Create makes the pool on first use, stores the
 * template and fills up missing slots; GetMesh then hands slots out in order, with countMesh as
 * the position of the next one. Reset takes them all back and starts the count again.
 */
#include "level/MeshRegister.h"

#include <algorithm>

#include "level/Grid.h"
#include "level/ObjectNames.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(MeshRegister);

namespace {
const engine::Vec3 kParked{-999, -999, 0};
}

MeshRegister* MeshRegister::Create(const engine::TemplateRef& slotTemplate) {
    MeshRegister* pool = instance.Get();
    if (!pool) {
        auto* holder = engine::GameObject::Create(ObjectName::SlotPool);
        engine::DontDestroyOnLoad(holder);
        pool = holder->AddComponent<MeshRegister>();
        instance = pool;
    }
    pool->box = slotTemplate;
    // A count other than 0 means slots were handed out with no Reset since.
    if (pool->countMesh != 0) {
        engine::Log::Warning("slot pool: the last game scene was left without giving its slots back");
        pool->Reset();
    }
    pool->Fill();
    return pool;
}

void MeshRegister::Fill() {
    const size_t total = static_cast<size_t>((creatorBall::rows + 1) * creatorBall::columns);
    // Slots still owned by a scene that was left without a Reset died with it: make them anew,
    // so the pool always hands out the whole board.
    size_t dead =
        static_cast<size_t>(std::count_if(squares.begin(), squares.end(), [](auto& r) { return !r; }));
    if (dead > 0) {
        engine::Log::Warning(
            "slot pool: {} slots were lost with a scene left without a reset; making them anew", dead);
        // With the dead references gone, the size counts living slots only, so the loop below
        // makes just the missing ones.
        std::erase_if(squares, [](auto& r) { return !r; });
    }
    squares.reserve(total);
    while (squares.size() < total) {
        engine::GameObject* slot = engine::Instantiate(box, kParked, engine::Quat::Identity(), &gameObject());
        if (!slot) {
            engine::Log::Warning("slot template \"{}\" cannot be made: the board has no slots", box.path);
            break;
        }
        slot->SetActive(false);
        squares.emplace_back(slot);
    }
}

engine::GameObject* MeshRegister::GetMesh() {
    if (countMesh < 0 || countMesh >= static_cast<int>(squares.size())) return nullptr;
    engine::GameObject* slot = squares[static_cast<size_t>(countMesh)].Get();
    if (slot) slot->SetActive(true);
    // The count moves on even past a slot that has died, so one null does not block the slots
    // after it.
    ++countMesh;
    return slot;
}

void MeshRegister::Reset() {
    for (auto& r : squares) {
        engine::GameObject* slot = r.Get();
        if (!slot) continue;
        // Back under the pool's own object, which outlives the scene, the slot is not destroyed
        // with the board.
        slot->transform().SetParent(&transform(), false);
        slot->SetActive(false);
        slot->transform().SetPosition(kParked);
        if (auto* g = slot->GetComponent<Grid>()) g->busy = nullptr;
    }
    countMesh = 0;
}
