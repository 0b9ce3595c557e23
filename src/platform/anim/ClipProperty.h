#pragma once
#include <optional>
#include <string_view>

namespace engine {

class GameObject;

// A value a clip curve drives on its target object.
enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    RotationZ,  // local rotation about z, in degrees
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,  // colour channels go through the object's IColorTarget
    ColorG,
    ColorB,
    ColorA,
};

// Names in data files: "localPosition.x", "rotation.z", "localScale.y", "color.a"...
std::optional<ClipProperty> ParseClipProperty(std::string_view name);
const char* ClipPropertyName(ClipProperty property);
// Reads or writes the property on `target`. False when it has no such value (a colour channel
// on an object without an IColorTarget).
bool ReadClipProperty(const GameObject& target, ClipProperty property, float& out);
bool WriteClipProperty(GameObject& target, ClipProperty property, float value);

}  // namespace engine
