/*
 * Draws level numbers as rows of digit sprites. The map's component serves as a pattern:
 * DrawNumber adds a second component to a button's holder, copies the layout settings into it,
 * creates its three digit renderers and calls Show. Show picks, places and activates as many
 * renderers as the number has digits.
 */
#include "progress/MapLevelNumber.h"

#include <string>

#include "platform/core/TypeRegistry.h"
#include "platform/levelmap/MapLevelButton.h"
#include "ui/NumberSpriteManager.h"

HEXPOP_COMPONENT(MapLevelNumber);

void MapLevelNumber::Start() {
    // The drawer on the map's object has no button above it.
    if (auto* button = gameObject().GetComponentInParent<engine::MapLevelButton>()) Show(button->Number);
}

void MapLevelNumber::DrawNumber(engine::GameObject& holder, int number) {
    auto* copy = holder.AddComponent<MapLevelNumber>();
    copy->oneNumber = oneNumber;
    copy->twoNumber = twoNumber;
    copy->threeNumber = threeNumber;
    copy->unit = unit;
    copy->digitScale = digitScale;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Digit" + std::to_string(i), &holder);
        o->transform().SetLocalScale({digitScale, digitScale, 1});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sortingOrder = 2;
        // Digits start hidden; Show turns on just those it needs.
        o->SetActive(false);
        copy->images.emplace_back(r);
    }
    // At once too: a locked button's holder is hidden, and its copy starts only once it opens.
    copy->Show(number);
}

void MapLevelNumber::Show(int number) {
    // Every digit is hidden first, so going from 12 to 7 leaves no stray second digit, and a
    // number with more digits than images shows nothing.
    for (auto& image : images)
        if (engine::SpriteRenderer* r = image.Get()) r->gameObject().SetActive(false);
    std::string digits = std::to_string(number < 0 ? 0 : number);
    if (digits.size() > images.size()) return;
    engine::Vec2 first = digits.size() == 1 ? oneNumber : digits.size() == 2 ? twoNumber : threeNumber;
    NumberSpriteManager* sprites = NumberSpriteManager::instance.Get();
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::SpriteRenderer* r = images[i].Get();
        if (!r) continue;
        if (sprites) r->sprite = sprites->GetNumberSprite(digits[i] - '0');
        // With the default settings, 42 starts at -12.5 design units and its second digit sits at
        // 12.5, which gives x = -0.115 and 0.115, centred on the holder.
        float x = (first.x + kDigitStep * static_cast<float>(i)) * unit;
        r->transform().SetLocalPosition({x, threeNumber.y * unit, 0});
        r->gameObject().SetActive(true);
    }
}
