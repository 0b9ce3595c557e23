/*
 * Each frame reads the bar's fill amount and moves this element to match, showing its image only
 * strictly between min and max.
 */
#include "ui/FillFollower.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

HEXPOP_COMPONENT(FillFollower);

void FillFollower::Start() {
    rt = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::Image>();
}

void FillFollower::Update() {
    engine::Image* fill = fillImage.Get();
    if (!fill) return;
    float f = fill->fillAmount;
    if (engine::Image* own = image.Get()) own->SetEnabled(min < f && f < max);
    engine::RectTransform* own = rt.Get();
    auto* bar = fill->gameObject().GetComponent<engine::RectTransform>();
    if (!own || !bar) return;
    // With origin and offset 0, a bar 200 wide filled to 0.25 puts the tip at x = 50.
    own->anchoredPosition = {origin.x + bar->size().x * f + offset.x, origin.y + offset.y};
}
