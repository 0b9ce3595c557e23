/*
 * Builds a number as a centred row of sprite objects under the holder, one for each decimal digit;
 * negative numbers are drawn as 0.
 */
#include "platform/levelmap/DigitNumberDrawer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void DigitNumberDrawer::DrawNumber(GameObject& holder, int number) {
    std::string digits = std::to_string(number < 0 ? 0 : number);
    // The distance between the first and last digit centres. Three digits 0.2 apart give 0.4, so
    // they stand at -0.2, 0 and 0.2.
    const float width = advance * static_cast<float>(digits.size() - 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t d = static_cast<size_t>(digits[i] - '0');
        GameObject* o = GameObject::Create("Digit" + std::to_string(i), &holder);
        o->transform().SetLocalPosition({-width / 2 + advance * static_cast<float>(i), 0, 0});
        o->transform().SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        // A digit without a sprite still gets its object and keeps its place.
        r->sprite = d < digitSprites.size() ? digitSprites[d] : std::string{};
        r->sortingLayerName = sortingLayerName;
        r->sortingOrder = sortingOrder;
    }
}

}  // namespace engine
