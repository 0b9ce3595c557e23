/*
 * Turns a JSON value into an enum through a table of value and name pairs. The macro specializes
 * FieldTraits for one enum; its Load builds the table on first use, keeps it, and passes the value
 * on to NamedEnum. The macro has to come before the first code that needs that enum's FieldTraits.
 */
#pragma once
// Enum fields that scene files write by name ("MiddleCenter"), with the number still accepted.
#include <array>
#include <string>
#include <utility>

#include "platform/core/FieldTraits.h"

namespace engine {

// N has to equal the number of pairs: more pairs do not compile, and fewer leave null names that
// the loops would read.
template <class E, size_t N>
struct NamedEnum {
    std::array<std::pair<E, const char*>, N> names;

    // A number is matched against the enumerator's value, not its place in the table, and a name
    // must match exactly, case included. v is written only on a match.
    void Load(E& v, const Json& j, LoadContext& ctx) const {
        if (j.is_number_integer()) {
            int i = j.get<int>();
            for (auto& [e, n] : names) {
                if (static_cast<int>(e) == i) {
                    v = e;
                    return;
                }
            }
        } else if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            for (auto& [e, n] : names) {
                if (s == n) {
                    v = e;
                    return;
                }
            }
        }
        // Reached by an unknown number or name and by other JSON kinds, such as 1.5 or null.
        std::string all;
        for (auto& [e, n] : names) all += std::string(all.empty() ? "" : ", ") + n;
        ctx.Fail("expected one of " + all + ", got " + j.dump());
    }
};

}  // namespace engine

// Declares how fields of enum type E are read: HEXPOP_NAMED_ENUM(E, {{E::A, "A"}, {E::B, "B"}}).
#define HEXPOP_NAMED_ENUM(E, N, ...)                                       \
    template <>                                                            \
    struct engine::FieldTraits<E> {                                        \
        static void Load(E& v, const Json& j, LoadContext& ctx) {          \
            static const NamedEnum<E, N> table{{{__VA_ARGS__}}};           \
            table.Load(v, j, ctx);                                         \
        }                                                                  \
        static void Copy(E& d, const E& s, const CloneContext&) { d = s; } \
    }
