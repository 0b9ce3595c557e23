/*
 * Sells one booster from a window that holds play paused. SetBoost picks the kind, hands it to
 * mainscript at once and fills the window; BuyBoost closes the window when the gems suffice and
 * passes the purchase on. OnDisable uses bought_ to tell a purchase from a cancel, and only a
 * cancel takes the kind back from mainscript.
 */
#include "progress/BoostShop.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "progress/AnimationManager.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(BoostShop);

namespace {
template <class T>
const T* Entry(const std::vector<T>& list, BoostType type) {
    // A negative kind would become a huge size_t, so this one bound rejects it too.
    size_t i = static_cast<size_t>(type);
    return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

void BoostShop::Update() {
    if (GamePlay* g = GamePlay::Instance.Get(); g && g->GameStatus() != GameState::Pause)
        g->SetGameStatus(GameState::Pause);
}

void BoostShop::OnDisable() {
    // Closed without buying: no booster is picked, so the next shot stops at its predicted slot.
    if (!bought_)
        if (mainscript* m = mainscript::Instance.Get(); m && m->boostType == boostType)
            m->boostType = BoostType::None;
    // Reset for the next opening, which must count as a cancel until something is bought.
    bought_ = false;
}

void BoostShop::SetBoost(BoostType type) {
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(GameState::Pause);
    boostType = type;
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = type;
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    if (const std::string* s = Entry(icons, type); s && icon) icon->sprite = *s;
    if (const std::string* s = Entry(titles, type); s && title) title->text = *s;
    if (const std::string* s = Entry(descriptions, type); s && description) description->text = *s;
    if (const int* p = Entry(prices, type); p && price) price->text = std::to_string(*p);
}

void BoostShop::BuyBoost() {
    const int* p = Entry(prices, boostType);
    if (!p) return;
    bool affordable = InitScript::Gems() >= *p;
    // Closing first gives play back, so the booster reaches the ball waiting in the launcher.
    bought_ = affordable;
    // bought_ is set before this, because OnDisable reads it when the window closes.
    if (affordable)
        if (auto* w = GetComponent<AnimationManager>()) w->CloseMenu(true);
    AnimationManager::BuyBoost(boostType, *p);
}
