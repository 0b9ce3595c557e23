/*
 * Shows score values as popups drawn from a small pool under one canvas. Show picks or creates a
 * popup and Begin resets it; LateUpdate then has Place recompute position, scale and opacity from
 * the elapsed time until the popup hides itself. An inactive object is what marks a popup as free.
 */
#include "play/ScorePopup.h"

#include <algorithm>
#include <string>

#include "platform/core/Instantiator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(ScorePopup);

using engine::GameObject;

ScorePopup* ScorePopup::Show(GameObject* canvas, const engine::TemplateRef& popup, int value,
                             engine::Vec3 position) {
    if (!canvas) return nullptr;
    ScorePopup* free = nullptr;
    ScorePopup* oldest = nullptr;
    int count = 0;
    for (engine::Transform* t : canvas->transform().children()) {
        auto* p = t->gameObject().GetComponent<ScorePopup>();
        // A popup on its way out must be neither counted nor reused.
        if (!p || p->IsBeingDestroyed()) continue;
        ++count;
        if (!t->gameObject().activeSelf()) {
            free = p;
            // Stopping early leaves count short, which is harmless: count matters only when no
            // free popup was found.
            break;
        }
        if (!oldest || p->startTime < oldest->startTime) oldest = p;
    }
    if (!free && count < kPool) {
        GameObject* copy = engine::Instantiate(popup, engine::Vec3{}, engine::Quat::Identity(), canvas);
        free = copy ? copy->GetComponent<ScorePopup>() : nullptr;
    }
    // With 16 popups visible, or when no copy could be made, the one with the earliest startTime
    // is cut short and restarted.
    if (!free) free = oldest;
    if (!free) return nullptr;
    free->Begin(value, position);
    return free;
}

void ScorePopup::Begin(int value, engine::Vec3 position) {
    GameObject& self = gameObject();
    auto texts = self.GetComponentsInChildren<engine::Text>(true);
    // Base colours are taken before Place first fades the texts. Reading them again on reuse would
    // pick up the faded alpha, so they are kept while the number of texts stays the same.
    if (colours_.size() != texts.size()) {
        colours_.clear();
        for (auto* t : texts) colours_.push_back(t->color);
    }
    for (auto* t : texts) t->text = std::to_string(value);
    // Big scores show bigger.
    size_ = value >= 1000 ? 1.5f : value >= 300 ? 1.25f : 1.f;
    worldPosition = position;
    startTime = engine::Time::time();
    self.transform().SetLocalScale({1, 1, 1});
    self.SetActive(true);
    // Sets the starting pose at once, so a reused popup does not keep its last position and fade.
    Place(0);
}

void ScorePopup::LateUpdate() {
    float t = engine::Time::time() - startTime;
    if (t >= lifetime) {
        gameObject().SetActive(false);
        return;
    }
    Place(t);
}

void ScorePopup::Place(float t) {
    GameObject& self = gameObject();
    // A lifetime of 0 counts as finished, which avoids a division by zero. Halfway through, u is
    // 0.5 and the popup has covered 0.75 of its rise.
    float u = lifetime > 0 ? std::clamp(t / lifetime, 0.f, 1.f) : 1.f;
    // Quick at first, slowing as it fades.
    float up = rise * (1 - (1 - u) * (1 - u));
    engine::Camera* cam = engine::Camera::main();
    auto* rect = self.GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = self.GetComponentInParent<engine::Canvas>();
    if (cam && rect) {
        engine::Vec3 s = cam->WorldToScreenPoint(worldPosition + engine::Vec3{0, up, 0});
        // Screen pixels become canvas units: at a scale factor of 2, pixel 300 lands at 150.
        float k = canvas ? canvas->scaleFactor() : 1.f;
        rect->anchoredPosition = {s.x / k, s.y / k};
    }
    // Pops in a little larger than its size, settles, then fades out over its last 40 %.
    float scale = t < 0.1f ? 0.6f + 0.6f * (t / 0.1f) : t < 0.2f ? 1.2f - 0.2f * ((t - 0.1f) / 0.1f) : 1.f;
    self.transform().SetLocalScale({scale * size_, scale * size_, 1});
    // At u = 0.8 the alpha factor is 0.5; it multiplies the stored alpha, so texts that start
    // translucent stay in proportion.
    float alpha = u < 0.6f ? 1.f : 1.f - (u - 0.6f) / 0.4f;
    auto texts = self.GetComponentsInChildren<engine::Text>(true);
    for (size_t i = 0; i < texts.size() && i < colours_.size(); ++i) {
        engine::Color c = colours_[i];
        texts[i]->color = {c.r, c.g, c.b, c.a * alpha};
    }
}
