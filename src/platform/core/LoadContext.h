#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/LoadError.h"
#include "platform/core/ObjectId.h"

namespace engine {

class GameObject;
class Object;

// What a field reader needs while a scene or template file is being built.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    // Finds an object of the file being built by its path from the file's top.
    std::function<GameObject*(std::string_view)> resolve;
    // Inside a template instance, paths start at the instance's top object ("/" starts at the
    // file's top again).
    GameObject* base = nullptr;
    // Run once every object of the file exists (references are resolved there).
    std::vector<std::function<void()>> fixups;

    [[noreturn]] void Fail(const std::string& what) const {
        std::string where = file + ": object '" + objectPath + "'";
        if (!component.empty()) where += ", component " + component;
        if (!field.empty()) where += ", field '" + field + "'";
        throw LoadError(where + ": " + what);
    }
};

// Maps the originals of a copied tree to their copies, so references inside the tree follow.
struct CloneContext {
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map;
    ObjectId Remap(ObjectId id) const {
        auto it = map.find(id);
        return it == map.end() ? id : it->second;
    }
};

}  // namespace engine
