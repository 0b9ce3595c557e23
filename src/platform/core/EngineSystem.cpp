/*
 * Keeps the process-wide list of systems as pointers it does not own. The list is built on first
 * use, so even static initialisers can register.
 */
#include "platform/core/EngineSystem.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<EngineSystem*>& List() {
    static std::vector<EngineSystem*> s;
    return s;
}
}  // namespace

void EngineSystem::Register(EngineSystem* system) {
    auto& s = List();
    if (std::find(s.begin(), s.end(), system) == s.end()) s.push_back(system);
}

const std::vector<EngineSystem*>& EngineSystem::All() {
    return List();
}

}  // namespace engine
