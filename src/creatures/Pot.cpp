#include "creatures/Pot.h"

#include <string>

#include "creatures/CreatureHost.h"
#include "level/ObjectNames.h"
#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(Pot);

using engine::GameObject;
using engine::Vec3;

int Pot::Value() const {
    CreatureHost* host = CreatureHost::Get();
    return score * (host ? host->DoubleScore() : 1);
}

void Pot::LateUpdate() {
    engine::Text* text = label.Get();
    if (!text) return;
    text->text = std::to_string(Value());
    // The label sits on a canvas; it is kept over the pot, wherever the screen puts the pot.
    auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* cam = engine::Camera::main();
    if (!rect || !cam) return;
    engine::Canvas* canvas = text->gameObject().GetComponentInParent<engine::Canvas>();
    Vec3 s = cam->WorldToScreenPoint(transform().position());
    float k = canvas ? canvas->scaleFactor() : 1.f;
    // A wide screen's canvas is a column of the board's shape in the middle.
    engine::Canvas::Area a = canvas ? canvas->ScreenArea() : engine::Canvas::Area{};
    rect->anchoredPosition = {(s.x - a.x) / k, (s.y - a.y) / k};
}

void Pot::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    Vec3 at = transform().position();
    if (!collision.contacts.empty()) at = {collision.contacts[0].point.x, collision.contacts[0].point.y, 0};
    Catch(*other, at);
}

// A pot whose mouth is a trigger catches the same way.
void Pot::OnTriggerEnter2D(engine::Collider2D& other) {
    Catch(other.gameObject(), other.gameObject().transform().position());
}

void Pot::Catch(GameObject& other, Vec3 at) {
    if (other.name.find(ObjectName::Ball) == std::string::npos || other.IsBeingDestroyed()) return;
    CreatureHost* host = CreatureHost::Get();
    if (host && host->PotCaught(other)) PlaySplash(at);
}

void Pot::PlaySplash(Vec3 /*position*/) {
    CreatureHost* host = CreatureHost::Get();
    if (host) host->PotSound();
    if (GameObject* splash = splashPrefab.Get()) {
        engine::Transform* parent = splash->transform().parent();
        // Beside the original, at its place.
        GameObject* copy = engine::Instantiate(splash, parent ? &parent->gameObject() : nullptr);
        copy->SetActive(true);
        engine::Destroy(copy, 1);
    }
    if (host) host->CreatureScore(Value(), transform().position() + Vec3{0, 1, 0});
}
