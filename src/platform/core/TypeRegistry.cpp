/*
 * Holds the component types the engine knows and finds them by data-file name or by C++ type.
 * TypeRegistry::Add enters a type in both maps, while TypeInfo::Lookup makes a bare record for a
 * type that was not added. Callers get plain pointers; the registry keeps ownership.
 */
#include "platform/core/TypeRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {
struct Registry {
    // std::less<> lets Find search with a string_view without making a string; the map's order
    // also makes All() sorted by name.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    // Points into the records that byName owns.
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::unique_ptr<TypeInfo>> anonymous;
};
Registry& Reg() {
    // Created on first use, so registrars in other source files can run in whatever order static
    // initialisation takes.
    static Registry r;
    return r;
}
}  // namespace

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> make) {
    auto& r = Reg();
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->create = std::move(make);
    TypeInfo* raw = info.get();
    r.byName[name] = std::move(info);
    r.byType[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = Reg();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : Reg().byName) out.push_back(t.get());
    return out;
}

const TypeInfo* TypeInfo::Lookup(std::type_index t, std::function<std::unique_ptr<Component>()> make) {
    if (const TypeInfo* found = TypeRegistry::Find(t)) return found;
    auto& r = Reg();
    auto info = std::make_unique<TypeInfo>();
    info->name = t.name();
    info->type = t;
    info->create = std::move(make);
    const TypeInfo* raw = info.get();
    // Not entered in byType, so Find still returns null for this type. TypeInfo::Of keeps the
    // pointer in a static, so it asks once per type.
    r.anonymous.push_back(std::move(info));
    return raw;
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view n) const {
    for (auto& f : fields) {
        if (f.name == n) return &f;
    }
    return nullptr;
}

const TypeInfo::Message* TypeInfo::FindMessage(std::string_view n) const {
    // The first match wins, so with equal names the message added earlier is used.
    for (auto& m : messages) {
        if (m.name == n) return &m;
    }
    return nullptr;
}

}  // namespace engine
