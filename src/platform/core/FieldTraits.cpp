/*
 * Turns JSON values into numbers, colours, rotations and scene objects. Each reader tries the
 * forms it accepts and otherwise ends in ctx.Fail with the offending value in the message. Fail
 * must not return: ReadColor and ReadRotation have no result to give after it.
 */
#include "platform/core/FieldTraits.h"

#include <cctype>

#include "platform/core/AssetSource.h"

namespace engine::detail {

float ReadNumber(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
    return j.get<float>();
}

Color ReadColor(const Json& j, LoadContext& ctx) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        return {ReadNumber(j[0], ctx), ReadNumber(j[1], ctx), ReadNumber(j[2], ctx),
                j.size() == 4 ? ReadNumber(j[3], ctx) : 1.f};
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Seven characters are "#rrggbb" and nine are "#rrggbbaa".
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            bool hex = true;
            // All digits are checked first because std::stoi stops at the first bad character and
            // would read "1g" as 1.
            for (size_t i = 1; i < s.size(); ++i)
                hex = hex && std::isxdigit(static_cast<unsigned char>(s[i]));
            if (hex) {
                auto byte = [&](size_t at) {
                    return static_cast<uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16));
                };
                // "#ff8000" gives 255, 128, 0 and, having no alpha digits, full opacity.
                return Color::FromRGBA8(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
            }
        }
    }
    ctx.Fail("expected a colour [r, g, b, a] or \"#rrggbb[aa]\", got " + j.dump());
}

Quat ReadRotation(const Json& j, LoadContext& ctx) {
    if (j.is_number()) return Quat::AngleAxis(j.get<float>(), {0, 0, 1});
    if (j.is_array() && j.size() == 3)
        return Quat::Euler(ReadNumber(j[0], ctx), ReadNumber(j[1], ctx), ReadNumber(j[2], ctx));
    // Scaled to unit length, so the data may give rough values: [0, 0, 2, 2] becomes about [0, 0,
    // 0.707, 0.707].
    if (j.is_array() && j.size() == 4)
        return Quat{ReadNumber(j[0], ctx), ReadNumber(j[1], ctx), ReadNumber(j[2], ctx),
                    ReadNumber(j[3], ctx)}
            .Normalized();
    ctx.Fail("expected a rotation (degrees about z, [x, y, z] degrees or [x, y, z, w]), got " + j.dump());
}

// A leading slash sends the rest of the path to ctx.resolve, so "/Canvas/Menu" is asked for as
// "Canvas/Menu". Other paths are searched from ctx.base, or go to ctx.resolve when there is no
// base. An object that is not found fails the load.
GameObject* ResolvePath(const Json& j, LoadContext& ctx) {
    std::string path = j.get<std::string>();
    GameObject* o = nullptr;
    if (!path.empty() && path.front() == '/') {
        o = ctx.resolve ? ctx.resolve(std::string_view(path).substr(1)) : nullptr;
    } else if (ctx.base) {
        Transform* t = ctx.base->transform().Find(path);
        o = t ? &t->gameObject() : nullptr;
    } else {
        o = ctx.resolve ? ctx.resolve(path) : nullptr;
    }
    if (!o) ctx.Fail("no object at path '" + path + "'");
    return o;
}

bool TemplateExists(const std::string& path) {
    return AssetSource::Get().TemplateExists(path);
}

}  // namespace engine::detail
