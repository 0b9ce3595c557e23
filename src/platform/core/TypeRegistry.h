/*
 * Turns component classes into TypeInfo records that work without knowing the class. A
 * HEXPOP_COMPONENT line creates a static TypeRegistrar, which adds the type, finds out which frame
 * hooks it has and passes a TypeBuilder to its Reflect. The builder wraps each member pointer in a
 * callback that takes a plain Component&. When a message is called, its callback uses ArgAs to fit
 * the given argument to the method's parameter.
 */
#pragma once
#include <any>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace engine {

// Every component type that scene files may name. Types register at static initialisation
// with HEXPOP_COMPONENT(Type) in their .cpp; a type describes its fields and messages in a
// `template <class B> static void Reflect(B& b)` member, which subclasses call for their base.
class TypeRegistry {
public:
    static TypeInfo& Add(std::string name, std::type_index type,
                         std::function<std::unique_ptr<Component>()> make);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> All();
};

namespace detail {
// Fits a loosely typed argument to A by trying the exact type first and conversions after; false
// means nothing fitted. No argument at all counts as success and gives a default value.
template <class A>
bool ArgAs(const MessageArg& arg, A& out) {
    if (!arg.has_value()) {
        out = A{};
        return true;
    }
    // any_cast matches only the exact stored type and does not convert int to float, which is why
    // each source type is tried in turn below.
    if (auto* p = std::any_cast<A>(&arg)) {
        out = *p;
        return true;
    }
    if constexpr (std::is_arithmetic_v<A>) {
        if (auto* i = std::any_cast<int>(&arg)) return out = static_cast<A>(*i), true;
        // The cast cuts fractions off, so 2.7 sent to an int parameter arrives as 2; the comma
        // stores the value and then returns true.
        if (auto* f = std::any_cast<float>(&arg)) return out = static_cast<A>(*f), true;
        if (auto* d = std::any_cast<double>(&arg)) return out = static_cast<A>(*d), true;
        if (auto* b = std::any_cast<bool>(&arg)) return out = static_cast<A>(*b), true;
        // A number written in a scene file's string argument ("1").
        if constexpr (!std::is_same_v<A, bool>) {
            if (auto* s = std::any_cast<std::string>(&arg)) {
                A v{};
                auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
                // The whole string has to be the number: "12" gives 12, but "12px" is refused, and
                // so is "1.5" for an int.
                if (ec != std::errc() || end != s->data() + s->size()) return false;
                return out = v, true;
            }
        }
    }
    if constexpr (std::is_same_v<A, std::string>) {
        // A string literal put into std::any is stored as const char*, not as std::string.
        if (auto* s = std::any_cast<const char*>(&arg)) return out = *s, true;
    }
    return false;
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*member) {
        for (auto& f : info_.fields) {
            // The first declaration stays, so a subclass that wants its own version must declare
            // it before calling its base's Reflect.
            if (f.name == name) return *this;  // a subclass may re-declare a base field
        }
        info_.fields.push_back({std::move(name),
                                [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    // The cast is not checked: these callbacks may only be given a
                                    // component that really is a T.
                                    FieldTraits<M>::Load(static_cast<T&>(c).*member, j, ctx);
                                },
                                [member](Component& d, const Component& s, const CloneContext& ctx) {
                                    FieldTraits<M>::Copy(static_cast<T&>(d).*member,
                                                         static_cast<const T&>(s).*member, ctx);
                                }});
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, void (C::*method)()) {
        // Unlike Field, this does not look for an equal name; FindMessage returns the one added
        // first. An argument sent to such a method is ignored.
        info_.messages.push_back(
            {std::move(name), [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }

    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // Copied before name is moved away, because the callback needs it for its warning.
        std::string n = name;
        info_.messages.push_back({std::move(name), [method, n](Component& c, const MessageArg& arg) {
                                      // The parameter type must be default constructible and
                                      // copyable, since ArgAs fills an existing value.
                                      Arg a{};
                                      // On a mismatch the method is not called at all, rather than
                                      // called with a default value.
                                      if (!detail::ArgAs(arg, a)) {
                                          Log::Warning("message {} to {}: argument of the wrong type", n,
                                                       c.Describe());
                                          return;
                                      }
                                      (static_cast<T&>(c).*method)(a);
                                  }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
struct TypeRegistrar {
    explicit TypeRegistrar(const char* name) {
        // The record is already in the registry here and is completed in place through the
        // reference.
        TypeInfo& info = TypeRegistry::Add(name, typeid(T), [] { return std::make_unique<T>(); });
        // A hook T (or a base below Component) declares has a member pointer of that class.
        info.fixedUpdates = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        info.updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        info.lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        // Reflect is optional. A subclass without its own picks up an inherited one, so its base's
        // fields are still registered.
        if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
            TypeBuilder<T> b(info);
            T::Reflect(b);
        }
    }
};

}  // namespace engine

// Two steps are needed: pasting directly would glue on the word __COUNTER__ itself, while the
// extra call expands it to a number first, giving names such as hexpopRegistrar_0.
#define HEXPOP_CONCAT_(a, b) a##b
#define HEXPOP_CONCAT(a, b) HEXPOP_CONCAT_(a, b)
// Registers a component type under its C++ name, for scene files and Instantiate.
#define HEXPOP_COMPONENT(T) \
    static const ::engine::TypeRegistrar<T> HEXPOP_CONCAT(hexpopRegistrar_, __COUNTER__)(#T)
// For a type whose name in data files differs from its C++ name; NAME is passed as a string, not
// turned into one.
#define HEXPOP_COMPONENT_NAMED(T, NAME) \
    static const ::engine::TypeRegistrar<T> HEXPOP_CONCAT(hexpopRegistrar_, __COUNTER__)(NAME)
