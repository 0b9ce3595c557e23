/*
 * Assembles one level's button out of child objects, then switches those children to match the
 * level's progress. Build has to come first: it creates the children and keeps the sprite names
 * that ShowState later chooses from. ShowState creates nothing, so it can be repeated whenever
 * progress changes.
 */
#include "platform/levelmap/MapLevelButton.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

HEXPOP_COMPONENT(MapLevelButton);

namespace {
// Draw order inside a button, on the map's level layer.
constexpr int kGlowOrder = 0;
constexpr int kFaceOrder = 1;
constexpr int kLockOrder = 3;
constexpr int kStarOrder = 4;
constexpr float kStarScale = 0.17f;

SpriteRenderer* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
                          int order, float scale = 1) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayerName = "Default";
    r->sortingOrder = order;
    return r;
}
}  // namespace

void MapLevelButton::Build(int number, const Look& look) {
    Number = number;
    look_ = look;
    GameObject& self = gameObject();
    glow_ = AddSprite(self, "Glow", look.glow, {0, 0, 0}, kGlowOrder);
    face_ = AddSprite(self, "Face", look.open, {0, 0, 0}, kFaceOrder);
    GameObject* holder = GameObject::Create("Number", &self);
    holder->transform().SetLocalPosition({0, 0.02f, 0});
    numberHolder_ = holder;
    lock_ = AddSprite(self, "Lock", look.lockIcon, {0, 0.02f, 0}, kLockOrder);
    // Three stars on an arc over the top of the disc, the middle one raised.
    for (int i = 0; i < 3; ++i) {
        // Angles run 128, 90 and 52 degrees for i = 0, 1, 2, so the stars go from left to right
        // and ShowState lights them in that order.
        float a = (90.f + (1 - i) * 38.f) * 3.14159265f / 180.f;
        float r = i == 1 ? 0.5f : 0.46f;
        Vec3 at{std::cos(a) * r, std::sin(a) * r - 0.02f, 0};
        stars_[i] = AddSprite(self, "Star" + std::to_string(i + 1), look.starOff, at, kStarOrder,
                              i == 1 ? kStarScale * 1.15f : kStarScale);
        stars_[i]->transform().SetLocalEulerZ((1 - i) * 22.f);
    }
    GameObject* bonus = GameObject::Create("BonusStage", &self);
    bonus->SetActive(false);
}

void MapLevelButton::ShowState(int starsCount, bool isLocked, bool isCurrent) {
    // Out-of-range counts are clamped, so -1 is stored as 0 and 5 as 3.
    StarsCount = starsCount < 0 ? 0 : (starsCount > 3 ? 3 : starsCount);
    locked = isLocked;
    // The lock wins over the current flag, so a locked level never glows.
    current = isCurrent && !isLocked;
    if (face_) face_->sprite = locked ? look_.locked : (StarsCount > 0 ? look_.done : look_.open);
    if (lock_) lock_->gameObject().SetActive(locked);
    // Number and padlock sit at the same spot, so one is hidden whenever the other shows.
    if (numberHolder_) numberHolder_->SetActive(!locked);
    if (glow_) glow_->gameObject().SetActive(current);
    // An open level not yet won shows no sockets; a won one shows all three, lit as earned.
    for (int i = 0; i < 3; ++i) {
        if (!stars_[i]) continue;
        stars_[i]->gameObject().SetActive(!locked && StarsCount > 0);
        // With StarsCount 2, Star1 and Star2 get the lit sprite and Star3 the empty one.
        stars_[i]->sprite = i < StarsCount ? look_.starOn : look_.starOff;
    }
}

}  // namespace engine
