/*
 * Uses a booster from stock or, when there is none, offers it for gems. ShowBooster sets the
 * chosen kind here and in mainscript, and the purchase methods rely on boosterType from that call.
 * Buying into stock goes through InitScript, buying for immediate use through AnimationManager,
 * and both hide the offer when the gems suffice.
 */
#include "progress/BoosterPanel.h"

#include "level/ObjectNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/mainscript.h"
#include "progress/AnimationManager.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(BoosterPanel);

namespace {
void Show(engine::GameObject* o) {
    if (!o) return;
    o->SetActive(true);
    // The last sibling is drawn over the others, so the window comes out on top.
    o->transform().SetAsLastSibling();
}
}  // namespace

void BoosterPanel::Awake() {
    instance = this;
}

void BoosterPanel::ShowBooster(BoostType type) {
    int kind = static_cast<int>(type);
    // The kind indexes the table below, so anything outside its five rows must stop here.
    if (kind < 0 || kind > static_cast<int>(BoostType::ThunderVBallBoost)) return;
    boosterType = type;
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = type;
    // Rows follow the numeric order of BoostType; a new or moved kind needs its row in the same
    // place.
    const std::string* texts[5][3] = {{&TitleMoreBall, &DescriptionMoreBall, &IconMoreBall},
                                      {&TitleRainbow, &DescriptionRainbow, &IconRaimbow},
                                      {&TitleBomb, &DescriptionBomb, &IconBomb},
                                      {&TitleThunderHBall, &DescriptionThunderHBall, &IconThunderH},
                                      {&TitleThunderVBall, &DescriptionThunderVBall, &IconThunderV}};
    if (engine::Text* t = Title.Get()) t->text = *texts[kind][0];
    if (engine::Text* t = Description.Get()) t->text = *texts[kind][1];
    if (engine::Image* i = Icon.Get()) i->sprite = *texts[kind][2];
    // Set anew on each call, so other values put in these fields last only until the next
    // ShowBooster.
    Boost1 = 12;
    Boost3 = 30;
    InitScript* player = InitScript::Instance.Get();
    if (!player) return;
    if (player->Stock(type) <= 0) {
        if (engine::Text* t = Boost1Price.Get()) t->text = std::to_string(Boost1);
        if (engine::Text* t = Boost3Price.Get()) t->text = std::to_string(Boost3);
        Show(boosterPanel.Get());
    } else {
        player->SpendBoost(type);
    }
}

void BoosterPanel::CancelBuyBooster() {
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
    HideOffer();
}

void BoosterPanel::PurchaseBooster(int BoostNum) {
    // Any number but 1 counts as the pack of three: a BoostNum of 2 costs Boost3 and adds 3.
    int price = BoostNum == 1 ? Boost1 : Boost3;
    InitScript* player = InitScript::Instance.Get();
    if (InitScript::Gems() >= price && player) {
        player->BuyBoost(boosterType, BoostNum == 1 ? 1 : 3, price);
        HideOffer();
    } else {
        if (!buyCoinsPanel) {
            // The gems window of the scene, when the scene data names none.
            engine::GameObject* canvas = engine::GameObject::Find(ObjectName::Canvas);
            engine::Transform* t = canvas ? canvas->transform().Find(ObjectName::GemsShop) : nullptr;
            if (t) buyCoinsPanel = &t->gameObject();
        }
        Show(buyCoinsPanel.Get());
    }
}

void BoosterPanel::PurchaseBooster() {
    // Hidden before the purchase, so the window is already closing when the booster is put to use.
    if (InitScript::Gems() >= kUseNowPrice) HideOffer();
    AnimationManager::BuyBoost(boosterType, kUseNowPrice);
}

void BoosterPanel::HideOffer() {
    // The offer is a window of its own; closing it resumes play as any window does.
    engine::GameObject* offer = boosterPanel.Get();
    // An offer that is not showing is left alone, so no close runs for a booster used from stock.
    if (!offer || !offer->activeSelf()) return;
    if (auto* w = offer->GetComponent<AnimationManager>())
        w->CloseMenu(true);
    else
        offer->SetActive(false);
}
