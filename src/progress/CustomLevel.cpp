/*
 * Keeps one level button in step with the stored stars and, when pressed, stores its level as the
 * one to open. Setup gives it its number, which UpdateState then uses to look up lock and stars.
 */
#include "progress/CustomLevel.h"

#include "level/Prefs.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"

HEXPOP_COMPONENT(CustomLevel);

void CustomLevel::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Add([this] { OnClick(); }, this);
}

void CustomLevel::Setup(int number) {
    level = number;
    if (engine::Text* t = text.Get()) t->text = std::to_string(number);
}

bool CustomLevel::IsLevelLocked(int number) {
    // Level 1 is open from the start; level 5 is locked while level 4 has 0 stars.
    return number >= 2 && mapProgressManager->LoadLevelStarsCount(number - 1) == 0;
}

void CustomLevel::UpdateState() {
    if (IsLevelLocked(level)) {
        Lock();
        return;
    }
    int count = mapProgressManager->LoadLevelStarsCount(level);
    // With a count of 2 and three stars, indexes 0 and 1 show and 2 is hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < count);
}

void CustomLevel::Lock() {
    if (engine::GameObject* l = lockIcon.Get()) l->SetActive(true);
}

void CustomLevel::Unlock() {
    if (engine::GameObject* l = lockIcon.Get()) l->SetActive(false);
}

void CustomLevel::OnClick() {
    Prefs::OpenLevel.Set(level);
    engine::PlayerPrefs::Save();
    engine::GameObject* panel = levelPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (auto* t = panel->GetComponentInChildren<engine::Text>()) t->text = "Level " + std::to_string(level);
}
