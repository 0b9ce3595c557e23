#include "play/ProgressBarScript.h"

#include "level/LevelData.h"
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
    auto place = [&](const char* name, int stars) {
        engine::Transform* t = transform().Find(name);
        auto* r = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!r) return;
        float ratio = static_cast<float>(stars) / static_cast<float>(LevelData::star3);
        r->anchoredPosition.x = w * ratio + 37;
    };
    place("Star1", LevelData::star1);
    place("Star2", LevelData::star2);
}

void ProgressBarScript::UpdateDisplay(float score) {
    // A level without a three-star score shows an empty bar.
    if (engine::Image* fill = fillImage.Get())
        fill->fillAmount = LevelData::star3 > 0 ? score / static_cast<float>(LevelData::star3) : 0;
}

void ProgressBarScript::ResetBar() {
    if (engine::Image* fill = fillImage.Get()) fill->fillAmount = 0;
}
