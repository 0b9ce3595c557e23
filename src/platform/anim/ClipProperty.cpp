/*
 * Maps clip properties to and from their data names, and reads or writes them on a game object.
 * Position, rotation and scale go through the object's Transform, colour channels through its
 * IColorTarget. Writing one axis or channel reads the whole vector or colour, changes the one part
 * and sets it back, so the others keep their values.
 */
#include "platform/anim/ClipProperty.h"

#include <array>
#include <utility>

#include "platform/anim/IColorTarget.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

// Searched in both directions: parsing accepts these names and ClipPropertyName returns them, so a
// property needs a row here to have a name.
constexpr std::array<std::pair<ClipProperty, const char*>, 11> kNames{{
    {ClipProperty::LocalPositionX, "localPosition.x"},
    {ClipProperty::LocalPositionY, "localPosition.y"},
    {ClipProperty::LocalPositionZ, "localPosition.z"},
    {ClipProperty::RotationZ, "rotation.z"},
    {ClipProperty::ScaleX, "localScale.x"},
    {ClipProperty::ScaleY, "localScale.y"},
    {ClipProperty::ScaleZ, "localScale.z"},
    {ClipProperty::ColorR, "color.r"},
    {ClipProperty::ColorG, "color.g"},
    {ClipProperty::ColorB, "color.b"},
    {ClipProperty::ColorA, "color.a"},
}};

// Returns a reference so that the same helper serves reading and assigning. Whatever is not red,
// green or blue gives alpha, so callers must pass colour properties only.
float& Channel(Color& c, ClipProperty p) {
    switch (p) {
        case ClipProperty::ColorR:
            return c.r;
        case ClipProperty::ColorG:
            return c.g;
        case ClipProperty::ColorB:
            return c.b;
        default:
            return c.a;
    }
}

float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

// Matches exactly, including case. Alternative spellings are not kept: "scale.x" parses to ScaleX,
// which ClipPropertyName reports as "localScale.x".
std::optional<ClipProperty> ParseClipProperty(std::string_view name) {
    for (auto& [p, n] : kNames) {
        if (name == n) return p;
    }
    // Other spellings authors reach for.
    if (name == "localEulerAngles.z" || name == "localRotation.z") return ClipProperty::RotationZ;
    if (name == "scale.x") return ClipProperty::ScaleX;
    if (name == "scale.y") return ClipProperty::ScaleY;
    if (name == "scale.z") return ClipProperty::ScaleZ;
    return std::nullopt;
}

const char* ClipPropertyName(ClipProperty property) {
    for (auto& [p, n] : kNames) {
        if (p == property) return n;
    }
    return "?";
}

// Leaves `out` untouched when it returns false.
bool ReadClipProperty(const GameObject& target, ClipProperty property, float& out) {
    const Transform& t = target.transform();
    switch (property) {
        case ClipProperty::LocalPositionX:
        case ClipProperty::LocalPositionY:
        case ClipProperty::LocalPositionZ: {
            Vec3 p = t.localPosition();
            // The distance from the X enumerator is the axis index, for example LocalPositionY
            // gives 1 and so v.y. The X, Y and Z enumerators must therefore stay consecutive and
            // in this order, for scale too.
            out = Axis(p, static_cast<int>(property) - static_cast<int>(ClipProperty::LocalPositionX));
            return true;
        }
        case ClipProperty::RotationZ:
            out = t.localRotation().ZDegrees();
            return true;
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::ScaleZ: {
            Vec3 s = t.localScale();
            out = Axis(s, static_cast<int>(property) - static_cast<int>(ClipProperty::ScaleX));
            return true;
        }
        // Colours are the remaining case. A new property that is not a colour needs its own case
        // both here and in WriteClipProperty, or it would be treated as alpha.
        default: {
            const IColorTarget* c = target.GetComponent<IColorTarget>();
            if (!c) return false;
            Color col = c->GetColor();
            out = Channel(col, property);
            return true;
        }
    }
}

bool WriteClipProperty(GameObject& target, ClipProperty property, float value) {
    Transform& t = target.transform();
    switch (property) {
        case ClipProperty::LocalPositionX:
        case ClipProperty::LocalPositionY:
        case ClipProperty::LocalPositionZ: {
            Vec3 p = t.localPosition();
            Axis(p, static_cast<int>(property) - static_cast<int>(ClipProperty::LocalPositionX)) = value;
            t.SetLocalPosition(p);
            return true;
        }
        case ClipProperty::RotationZ:
            // The game is 2D: a clip's rotation is about z alone.
            t.SetLocalEulerZ(value);
            return true;
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::ScaleZ: {
            Vec3 s = t.localScale();
            Axis(s, static_cast<int>(property) - static_cast<int>(ClipProperty::ScaleX)) = value;
            t.SetLocalScale(s);
            return true;
        }
        default: {
            IColorTarget* c = target.GetComponent<IColorTarget>();
            if (!c) return false;
            // Axis and Channel change only the local copy; the object sees the new value through
            // the setter call that follows.
            Color col = c->GetColor();
            Channel(col, property) = value;
            c->SetColor(col);
            return true;
        }
    }
}

}  // namespace engine
