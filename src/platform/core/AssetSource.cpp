/*
 * Holds the single provider pointer that Set installs and Get dereferences. It is not owned, so
 * the provider must outlive its use.
 */
#include "platform/core/AssetSource.h"

#include <stdexcept>

namespace engine {
namespace {
AssetSource* g_source = nullptr;
}  // namespace

void AssetSource::Set(AssetSource* source) {
    g_source = source;
}

AssetSource& AssetSource::Get() {
    if (!g_source) throw std::logic_error("no asset source: the resource cache is not linked in");
    return *g_source;
}

}  // namespace engine
