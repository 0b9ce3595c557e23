/*
 * Finds out what a player could press by walking the active objects under the canvas and
 * hit-testing the middle of each button. A button counts as reachable when it is enabled and
 * interactable and the hit leads back to that very button, so one covered only at its middle is
 * left out. The listing and the lookup by path apply the same test and must be changed together.
 * Nothing is cached: each call reads the scene as it stands.
 */
#include "app/InterfaceProbe.h"

#include <functional>

#include "level/ObjectNames.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"
#include "progress/AnimationManager.h"

using engine::Button;
using engine::GameObject;
using engine::Transform;

namespace {
// Active objects below "Canvas", parents before children and earlier siblings first.
void Walk(const std::function<void(GameObject&)>& visit) {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    if (!canvas) return;
    std::function<void(Transform&)> walk = [&](Transform& t) {
        for (Transform* c : t.children()) {
            // Skipping an inactive object skips everything below it too. The canvas itself is
            // neither visited nor tested.
            if (!c->gameObject().activeSelf()) continue;
            visit(c->gameObject());
            walk(*c);
        }
    };
    walk(canvas->transform());
}
}  // namespace

std::vector<std::string> InterfaceProbe::OpenWindows() {
    std::vector<std::string> out;
    Walk([&](GameObject& o) {
        if (o.GetComponent<AnimationManager>() && !o.GetComponent<Button>()) out.push_back(o.name);
    });
    return out;
}

std::string InterfaceProbe::PathOf(const Button& button) {
    std::string path;
    // Climbs from the button to the root, putting each parent's name in front.
    for (const Transform* t = &button.transform(); t; t = t->parent())
        path = path.empty() ? t->gameObject().name : t->gameObject().name + "/" + path;
    return path;
}

engine::Vec2 InterfaceProbe::PressPoint(const Button& button) {
    auto* r = button.GetComponent<engine::RectTransform>();
    if (!r) return {};
    engine::Rect s = r->GetScreenRect();
    return {s.x + s.width / 2, s.y + s.height / 2};
}

std::vector<std::string> InterfaceProbe::ReachableButtons() {
    std::vector<std::string> out;
    Walk([&](GameObject& o) {
        for (Button* b : o.GetComponents<Button>()) {
            if (!b->isActiveAndEnabled() || !b->interactable) continue;
            if (engine::EventSystem::ButtonFor(engine::UILayout::Raycast(PressPoint(*b))) != b) continue;
            out.push_back(PathOf(*b));
            // One reachable button is enough: an object's path is listed once even if it holds
            // several.
            break;
        }
    });
    return out;
}

Button* InterfaceProbe::ReachableButton(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    if (!o) return nullptr;
    for (Button* b : o->GetComponents<Button>()) {
        if (!b->isActiveAndEnabled() || !b->interactable) continue;
        if (engine::EventSystem::ButtonFor(engine::UILayout::Raycast(PressPoint(*b))) == b) return b;
    }
    return nullptr;
}
