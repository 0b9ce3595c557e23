#pragma once
// Shared checks of the animation data readers.
#include <initializer_list>
#include <string>

#include "platform/core/FieldTraits.h"

namespace engine::animdata {

// Typos in data files fail the load instead of being ignored.
inline void OnlyKeys(const Json& j, std::initializer_list<const char*> allowed, const char* what,
                     LoadContext& ctx) {
    for (auto& [k, v] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || k == a;
        if (!known) ctx.Fail(std::string("unknown key \"") + k + "\" in " + what);
    }
}

}  // namespace engine::animdata
