/*
 * Gives each supported field type a pair of static functions: Load turns a JSON value into the
 * field, and Copy carries the field from an original to its clone. A failed check goes to
 * ctx.Fail, which throws, so the conversion after it runs only on JSON of the right shape. Plain
 * values copy by assignment, a Ref goes through the clone map, and the general vector form hands
 * each element to its own type's traits. Loading a Ref takes two stages: Load queues a fixup in
 * ctx, and the target is looked up when that fixup runs.
 */
#pragma once
// How each kind of scene-settable field is read from a data file and copied by Instantiate.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/Vec3.h"

namespace engine {

using Json = nlohmann::json;

// The second parameter lets a partial specialization, such as the enum one, switch itself on by a
// condition. With no definition here, an unsupported field type is stopped at compile time.
template <class T, class = void>
struct FieldTraits;  // no reader for this field type: add one here

namespace detail {
float ReadNumber(const Json& j, LoadContext& ctx);
Color ReadColor(const Json& j, LoadContext& ctx);
Quat ReadRotation(const Json& j, LoadContext& ctx);
GameObject* ResolvePath(const Json& j, LoadContext& ctx);
bool TemplateExists(const std::string& path);
}  // namespace detail

template <>
struct FieldTraits<int> {
    // A number written with a fraction is refused even when it is whole: 3 loads, but 3.0 fails
    // because the JSON library holds it as a float.
    static void Load(int& v, const Json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected an integer, got " + j.dump());
        v = j.get<int>();
    }
    static void Copy(int& d, const int& s, const CloneContext&) { d = s; }
};

// Matches enums through enable_if, so a new enum needs no traits of its own. The data file gives
// the number, not the enumerator's name.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(E& v, const Json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected an integer, got " + j.dump());
        v = static_cast<E>(j.get<int>());
    }
    static void Copy(E& d, const E& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<float> {
    static void Load(float& v, const Json& j, LoadContext& ctx) { v = detail::ReadNumber(j, ctx); }
    static void Copy(float& d, const float& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<bool> {
    static void Load(bool& v, const Json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + j.dump());
        v = j.get<bool>();
    }
    static void Copy(bool& d, const bool& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static void Load(std::string& v, const Json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, got " + j.dump());
        v = j.get<std::string>();
    }
    static void Copy(std::string& d, const std::string& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Vec2> {
    static void Load(Vec2& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y], got " + j.dump());
        v = {detail::ReadNumber(j[0], ctx), detail::ReadNumber(j[1], ctx)};
    }
    static void Copy(Vec2& d, const Vec2& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Vec3> {
    // z may be left out: [3, 4] loads as (3, 4, 0), while [3] or a list of four fails.
    static void Load(Vec3& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3))
            ctx.Fail("expected [x, y, z], got " + j.dump());
        v = {detail::ReadNumber(j[0], ctx), detail::ReadNumber(j[1], ctx),
             j.size() == 3 ? detail::ReadNumber(j[2], ctx) : 0.f};
    }
    static void Copy(Vec3& d, const Vec3& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Quat> {
    static void Load(Quat& v, const Json& j, LoadContext& ctx) { v = detail::ReadRotation(j, ctx); }
    static void Copy(Quat& d, const Quat& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<Color> {
    static void Load(Color& v, const Json& j, LoadContext& ctx) { v = detail::ReadColor(j, ctx); }
    static void Copy(Color& d, const Color& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<TemplateRef> {
    // null clears the reference. A path is checked here, so a misspelt one fails while the file is
    // read and not at the first Instantiate.
    static void Load(TemplateRef& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a template path, got " + j.dump());
        std::string p = j.get<std::string>();
        if (!detail::TemplateExists(p)) ctx.Fail("no template \"" + p + "\"");
        v = TemplateRef(p);
    }
    static void Copy(TemplateRef& d, const TemplateRef& s, const CloneContext&) { d = s; }
};

// A reference to a scene object (by its path from the file's top) or to a component of it.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an object path, got " + j.dump());
        // The location is copied now because ctx describes the field being read and may have moved
        // on when the fixup runs; an error raised there must still name this field.
        LoadContext where;
        where.file = ctx.file;
        where.objectPath = ctx.objectPath;
        where.component = ctx.component;
        where.field = ctx.field;
        where.base = ctx.base;
        Ref<T>* target = &v;  // the component is alive until the fixups have run
        // j is captured by value, so the fixup does not depend on the caller's JSON staying alive.
        // ctx is captured by reference and must outlive the queue, and v must stay at its address
        // until the fixup writes to it. ctx.resolve is read only when the fixup runs.
        ctx.fixups.push_back([target, j, where, &ctx]() mutable {
            where.resolve = ctx.resolve;
            GameObject* o = detail::ResolvePath(j, where);
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = o;
            } else {
                T* c = o->GetComponent<T>();
                if (!c)
                    where.Fail("object '" + j.get<std::string>() +
                               "' has no component of the referenced type");
                *target = c;
            }
        });
    }
    // A target inside the copied tree has an entry in the map and becomes its copy; an id without
    // an entry comes back unchanged, so an outside reference keeps its target. The static_cast
    // relies on the mapped object having the same type as the original.
    static void Copy(Ref<T>& d, const Ref<T>& s, const CloneContext& ctx) {
        ObjectId mapped = ctx.Remap(s.Id());
        d = static_cast<T*>(Object::Resolve(mapped));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, got " + j.dump());
        v.clear();
        v.resize(j.size());  // sized first: Ref fixups keep element addresses
        for (size_t i = 0; i < j.size(); ++i) FieldTraits<T>::Load(v[i], j[i], ctx);
    }
    // d and s must be different vectors, since d is emptied before s is read. Each element is
    // copied through its own traits, so the Refs in a list are remapped too.
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            T tmp = s[i];
            FieldTraits<T>::Copy(tmp, s[i], ctx);
            d[i] = tmp;
        }
    }
};

// std::vector<bool> hands out proxies, not bool&: read it through a bool.
template <>
struct FieldTraits<std::vector<bool>> {
    // Each element still passes the bool reader's check: [true, 1] fails on the 1.
    static void Load(std::vector<bool>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, got " + j.dump());
        v.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            bool b = false;
            FieldTraits<bool>::Load(b, j[i], ctx);
            v[i] = b;
        }
    }
    static void Copy(std::vector<bool>& d, const std::vector<bool>& s, const CloneContext&) { d = s; }
};

}  // namespace engine
