/*
 * Hands a sorting layer and order to the object's particle system once, at Start.
 */
#include "creatures/ParticleSorting.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"

HEXPOP_COMPONENT(ParticleSorting);

void ParticleSorting::Start() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    const auto names = engine::SortingLayers::Names();
    // With fewer than three layers the system keeps its own layer but still takes the order.
    if (names.size() > static_cast<size_t>(kSortingLayer)) ps->sortingLayerName = names[kSortingLayer];
    ps->sortingOrder = sortingOrder;
}
