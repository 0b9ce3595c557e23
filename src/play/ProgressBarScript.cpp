#include "play/ProgressBarScript.h"

#include <algorithm>

#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

HEXPOP_COMPONENT(ProgressBarScript);

void ProgressBarScript::Start() {
    Instance = this;
    ResetBar();
    engine::RectTransform* track = rectStar.Get();
    if (!track || LevelData::star3 <= 0) return;
    float w = track->size().x;
    auto mark = [&](const char* name) -> engine::RectTransform* {
        engine::Transform* t = transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    auto at = [&](int stars) {
        return w * static_cast<float>(stars) / static_cast<float>(LevelData::star3) + 37;
    };
    // Close thresholds would put the marks over each other: each keeps at least its own width
    // from the next one up, moving left of its threshold only as far as that needs.
    engine::RectTransform* third = mark(ObjectName::Star3);
    float gap = (third ? third->size().x : 40.f) + 2;
    float x2 = std::min(at(LevelData::star2), at(LevelData::star3) - gap);
    float x1 = std::min(at(LevelData::star1), x2 - gap);
    if (engine::RectTransform* r = mark(ObjectName::Star2)) r->anchoredPosition.x = x2;
    if (engine::RectTransform* r = mark(ObjectName::Star1)) r->anchoredPosition.x = x1;
}

void ProgressBarScript::UpdateDisplay(float score) {
    // A level without a three-star score shows an empty bar.
    if (engine::Image* fill = fillImage.Get())
        fill->fillAmount = LevelData::star3 > 0 ? score / static_cast<float>(LevelData::star3) : 0;
}

void ProgressBarScript::ResetBar() {
    if (engine::Image* fill = fillImage.Get()) fill->fillAmount = 0;
}
