#pragma once
#include <optional>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/ui/UIPlacement.h"

namespace engine {

class Canvas;
class GameObject;

// Lays out, draws and hit-tests the running scene's canvases. Within a canvas, children are
// drawn after their parent and later siblings after earlier ones, so the hit test walks the
// other way: the topmost element under the point is found first. Inactive objects are neither
// drawn nor hit.
class UILayout {
public:
    // Enabled canvases on active objects, in drawing order.
    static std::vector<Canvas*> Canvases();

    static UIPlacement CanvasPlacement(const Canvas& canvas);
    static UIPlacement ChildPlacement(const UIPlacement& parent, const GameObject& child);
    // Through its parents up to its canvas; nothing if it is not under one.
    static std::optional<UIPlacement> PlacementOf(const GameObject& object);

    // The topmost object with an enabled raycast-target graphic under the point, or nullptr.
    static GameObject* Raycast(Vec2 screenPoint);

    // Draws every canvas (the renderer calls this after the world).
    static void Draw();
};

}  // namespace engine
