/*
 * Shows one day's values and marks on its board as told by the caller. Parts the scene leaves out
 * are skipped, and the received state is remembered for received().
 */
#include "progress/DailyDetail.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(DailyDetail);

void DailyDetail::Show(const std::string& day, const std::string& icon, int reward) {
    if (engine::Text* t = txtDay.Get()) t->text = day;
    if (engine::Text* t = txtReward.Get()) t->text = std::to_string(reward);
    if (engine::Image* i = goldIcon.Get(); i && !icon.empty()) i->sprite = icon;
}

void DailyDetail::ShowReceived(bool received) {
    received_ = received;
    size_t picture = received ? 1 : 0;
    // With too few entries in boards the current picture stays, while the check mark still
    // changes.
    if (auto* image = GetComponent<engine::Image>(); image && picture < boards.size())
        image->sprite = boards[picture];
    if (engine::GameObject* c = check.Get()) c->SetActive(received);
}

void DailyDetail::ShowHighlight(bool on) {
    if (engine::GameObject* h = highLight.Get()) h->SetActive(on);
}
