#pragma once
// Builds scene objects from a scene or template data file.
//
// A file holds {"objects": [...]} (a scene) or {"object": {...}} (a template). An object:
//   {"name": "Creator", "tag": "Untagged", "layer": 9 or "Ball", "active": true,
//    "position": [x, y, z], "rotation": degrees about z | [x, y, z] | [x, y, z, w],
//    "scale": [x, y, z] | number,
//    "template": "Prefabs/Ball",          // optional: start from a copy of that template
//    "components": [{"type": "SpriteRenderer", "enabled": true, "<field>": value, ...}],
//    "children": [...]}
// Object references in fields are paths from the file's top: in a scene the first name is a
// top-level object ("Canvas/MenuComplete"); in a template the path starts below the
// template's own top object ("" or "." is the top itself). Inside an object made from a
// "template", paths start at that object; a leading "/" starts at the file's top.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/GameObject.h"

namespace engine {

struct BuiltTree {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
};

class SceneBuilder {
public:
    // Throws LoadError naming `file` and the object path on anything it cannot use.
    static BuiltTree Build(const nlohmann::json& doc, const std::string& file, bool isTemplate);
};

}  // namespace engine
