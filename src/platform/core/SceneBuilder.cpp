/*
 * Turns a scene or template JSON document into a detached tree of objects with components and
 * field values. For each object it merges the template chain, creates the object, applies its own
 * values, adds components and then recurses into the children. Fixups gathered in ctx_ during
 * loading run at the end, when every object exists and paths can be resolved. ctx_ also tracks the
 * current object path, component and field, so an error can name its place. The finished objects
 * and roots are in the form Scene::AdoptAll takes.
 */
#include "platform/core/SceneBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetSource.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// BuildObject rejects a key that is not listed here, so support for a new key needs an entry too.
const std::initializer_list<const char*> kObjectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "template"};

// A template instance in a file: the template's object description with this one's values on top.
Json MergeTemplate(const Json& obj, LoadContext& ctx, int depth) {
    if (!obj.contains("template")) return obj;
    // Depth starts at 0 and grows by one per template, so seventeen references in a chain pass and
    // the eighteenth fails. Without the limit, a template based on itself would recurse without
    // end.
    if (depth > 16) ctx.Fail("templates nest too deeply (a template that includes itself?)");
    if (!obj["template"].is_string()) ctx.Fail("\"template\" must be a template path");
    std::string path = obj["template"].get<std::string>();
    const Json* tdoc = AssetSource::Get().TemplateJson(path);
    if (!tdoc || !tdoc->contains("object")) ctx.Fail("no template \"" + path + "\"");
    // The template's own template is merged first, so values nearer to the instance win at each
    // level.
    Json base = MergeTemplate((*tdoc)["object"], ctx, depth + 1);
    for (auto& [k, v] : obj.items()) {
        if (k == "template") continue;
        if (k == "components" && v.is_array() && base.contains("components")) {
            Json& comps = base["components"];
            for (auto& c : v) {
                bool merged = false;
                // Components are matched by type, and the first match takes the overrides. Fields
                // left out keep the template's values: {x: 1, y: 2} updated with {y: 5} gives {x:
                // 1, y: 5}. A nested object is replaced whole.
                for (auto& bc : comps) {
                    if (bc.value("type", "") == c.value("type", "")) {
                        bc.update(c);
                        merged = true;
                        break;
                    }
                }
                if (!merged) comps.push_back(c);
            }
        } else if (k == "children" && v.is_array() && base.contains("children")) {
            // Children are appended after the template's own, without matching them by name.
            for (auto& ch : v) base["children"].push_back(ch);
        } else {
            // Other keys are replaced whole, so a position list is not merged number by number.
            base[k] = v;
        }
    }
    return base;
}

// Serves a single document: Run moves out_ to the caller at its end, and ctx_ keeps state from the
// load.
class Builder {
public:
    Builder(std::string file, bool isTemplate) : isTemplate_(isTemplate) { ctx_.file = std::move(file); }

    BuiltTree Run(const Json& doc) {
        if (!doc.is_object()) Fail("", "the file must hold a JSON object");
        if (isTemplate_) {
            if (!doc.contains("object") || !doc["object"].is_object())
                Fail("", "a template file must hold {\"object\": {...}}");
            out_.roots.push_back(BuildObject(doc["object"], nullptr, ""));
        } else {
            if (!doc.contains("objects") || !doc["objects"].is_array())
                Fail("", "a scene file must hold {\"objects\": [...]}");
            for (auto& o : doc["objects"]) out_.roots.push_back(BuildObject(o, nullptr, ""));
        }
        // Set only now because a reference may name an object that comes later in the file.
        ctx_.resolve = [this](std::string_view p) { return Resolve(p); };
        ctx_.objectPath.clear();
        auto fixups = std::move(ctx_.fixups);
        for (auto& f : fixups) f();
        return std::move(out_);
    }

private:
    // For errors about an object as a whole: clears the component and field left by an earlier
    // step, so the message does not blame them.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) {
        ctx_.objectPath = path;
        ctx_.component.clear();
        ctx_.field.clear();
        ctx_.Fail(what);
    }

    // Template paths start below the single root, scene paths with a root's name: "A/B/C" looks
    // for "B/C" under a root named A. Roots may share a name, so a failed search goes on to the
    // next one.
    GameObject* Resolve(std::string_view path) const {
        if (isTemplate_) {
            Transform* t = out_.roots.front()->transform().Find(path);
            return t ? &t->gameObject() : nullptr;
        }
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (GameObject* r : out_.roots) {
            if (r->name == first) {
                if (Transform* t = r->transform().Find(rest)) return &t->gameObject();
            }
        }
        return nullptr;
    }

    GameObject* BuildObject(const Json& raw, GameObject* parent, const std::string& parentPath) {
        if (!raw.is_object()) Fail(parentPath, "an object must be a JSON object, got " + raw.dump());
        // A missing name is accepted here since the template may supply it. Until the merge, this
        // provisional path serves for errors; name and path are then worked out again and the name
        // is required.
        std::string name =
            raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;
        ctx_.component.clear();
        ctx_.field.clear();
        Json obj = MergeTemplate(raw, ctx_, 0);
        // Asked of raw, because the merge drops the "template" key.
        bool instance = raw.contains("template");
        if (!obj.contains("name") || !obj["name"].is_string())
            Fail(path, "every object needs a \"name\" string");
        name = obj["name"].get<std::string>();
        path = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto& [k, v] : obj.items()) {
            bool known = false;
            for (const char* key : kObjectKeys) known = known || k == key;
            if (!known) Fail(path, "unknown key \"" + k + "\"");
        }

        auto owned = Scene::Get().NewDetached(name);
        GameObject* o = owned.get();
        // While an instance's components and children load, ctx_.base points at that instance. The
        // outer value is put back at the end, so later siblings do not see this one.
        GameObject* outerBase = ctx_.base;
        if (instance) ctx_.base = o;
        // The move leaves o valid, and pushing before the children are built keeps parents ahead
        // of them in out_.objects.
        out_.objects.push_back(std::move(owned));
        if (parent) o->transform().SetParent(&parent->transform(), false);

        ctx_.objectPath = path;
        if (obj.contains("tag")) {
            if (!obj["tag"].is_string()) Fail(path, "\"tag\" must be a string");
            o->tag = obj["tag"].get<std::string>();
        }
        if (obj.contains("layer")) {
            const Json& l = obj["layer"];
            // A value that is neither an integer nor a string leaves -1, so the range check
            // rejects it as well.
            int layer = -1;
            if (l.is_number_integer())
                layer = l.get<int>();
            else if (l.is_string())
                layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer > 31) Fail(path, "unknown layer " + l.dump());
            o->SetLayer(layer);
        }
        if (obj.contains("active")) {
            if (!obj["active"].is_boolean()) Fail(path, "\"active\" must be true or false");
            o->SetActive(obj["active"].get<bool>());  // detached: no callbacks yet
        }
        if (obj.contains("position")) {
            Vec3 v;
            FieldTraits<Vec3>::Load(v, obj["position"], ctx_);
            o->transform().SetLocalPosition(v);
        }
        if (obj.contains("rotation")) {
            Quat q;
            FieldTraits<Quat>::Load(q, obj["rotation"], ctx_);
            o->transform().SetLocalRotation(q);
        }
        if (obj.contains("scale")) {
            const Json& s = obj["scale"];
            Vec3 v;
            if (s.is_number())
                v = {s.get<float>(), s.get<float>(), s.get<float>()};
            else
                FieldTraits<Vec3>::Load(v, s, ctx_);
            // A two-number list gives no z, so z becomes 1 whatever the loader left there: [2, 3]
            // ends with z at 1. A single number fills all three axes.
            if (s.is_array() && s.size() == 2) v.z = 1;
            o->transform().SetLocalScale(v);
        }
        if (obj.contains("components")) {
            if (!obj["components"].is_array()) Fail(path, "\"components\" must be a list");
            for (auto& cj : obj["components"]) BuildComponent(*o, cj, path);
        }
        if (obj.contains("children")) {
            if (!obj["children"].is_array()) Fail(path, "\"children\" must be a list");
            for (auto& ch : obj["children"]) BuildObject(ch, o, path);
        }
        ctx_.base = outerBase;
        return o;
    }

    void BuildComponent(GameObject& o, const Json& cj, const std::string& path) {
        ctx_.objectPath = path;
        ctx_.component.clear();
        ctx_.field.clear();
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            Fail(path, "a component needs a \"type\" string");
        std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(type);
        if (!info) Fail(path, "unknown component \"" + type + "\"");
        Component* c = o.AddComponent(*info);
        ctx_.component = type;
        // Json keeps its keys sorted, so fields load in alphabetical order and not as written; a
        // loader must not count on the file's order.
        for (auto& [k, v] : cj.items()) {
            if (k == "type") continue;
            // Set before the load, so a failure inside the loader names this field.
            ctx_.field = k;
            if (k == "enabled") {
                if (!v.is_boolean()) ctx_.Fail("expected true or false");
                c->SetEnabled(v.get<bool>());
                continue;
            }
            const TypeInfo::Field* f = info->FindField(k);
            if (!f) {
                // The message already carries the unknown name, so it is not reported as the
                // current field too.
                ctx_.field.clear();
                ctx_.Fail("unknown field '" + k + "'");
            }
            f->load(*c, v, ctx_);
        }
        ctx_.field.clear();
    }

    bool isTemplate_;
    LoadContext ctx_;
    BuiltTree out_;
};

}  // namespace

// A fresh Builder for each call keeps one file's error context and fixups out of the next.
BuiltTree SceneBuilder::Build(const Json& doc, const std::string& file, bool isTemplate) {
    Builder b(file, isTemplate);
    return b.Run(doc);
}

}  // namespace engine
