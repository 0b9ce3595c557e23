#include "shooter/Button.h"

#include "level/ObjectNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

HEXPOP_COMPONENT_NAMED(Button, "GameButton");

using engine::GameObject;

bool Button::IsAnyWindowOpen() {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    if (!canvas) return false;
    for (const char* path : {ObjectName::PanelPauseMenu, ObjectName::MenuGameOver,
                             ObjectName::MenuPreGameOver, ObjectName::GemsShop, ObjectName::PanelQuit,
                             ObjectName::BoosterPanel, ObjectName::MenuComplete, ObjectName::LiveShop}) {
        engine::Transform* w = canvas->transform().Find(path);
        if (w && w->gameObject().activeInHierarchy()) return true;
    }
    return false;
}

bool Button::UnderPointer() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::PointerPosition p = engine::Input::mousePosition();
    engine::Vec2 at = cam->ScreenToWorldPoint({p.x, p.y, 0}).xy();
    for (engine::Collider2D* c : gameObject().GetComponents<engine::Collider2D>()) {
        if (c->enabled() && c->OverlapPoint(at)) return true;
    }
    return false;
}

void Button::Update() {
    // A press and its release may fall in the same frame: the press is handled first.
    if (engine::Input::GetMouseButtonDown(0) && UnderPointer()) {
        pressed_ = true;
        OnMouseDown();
    }
    if (engine::Input::GetMouseButtonUp(0) && pressed_) {
        pressed_ = false;
        OnMouseUp();
    }
}

void Button::OnDisable() {
    // A press cut short by the button going away must not keep the launcher locked.
    if (pressed_) OverSwitch = false;
    pressed_ = false;
}

void Button::OnMouseDown() {
    OverSwitch = true;
    if (gameObject().name != kChange) return;
    if (GamePlay::Status() != GameState::Playing || IsAnyWindowOpen()) return;
    if (mainscript* m = mainscript::Instance.Get()) m->ChangeBoost();
}

void Button::OnMouseUp() {
    // Cleared a moment later, so that the release itself does not shoot. Every button clears
    // it, not only "Change": a press on another button would otherwise lock the launcher.
    Invoke([] { OverSwitch = false; }, 0.005f);
}
