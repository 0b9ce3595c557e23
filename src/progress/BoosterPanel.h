#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "play/BoostType.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The booster panel of the game scene: a booster in stock is used at once; without stock it
// offers one for Boost1 gems, three for Boost3, or one used at once for kUseNowPrice.
class BoosterPanel : public engine::Component {
public:
    static constexpr int kUseNowPrice = 6;
    static inline engine::Ref<BoosterPanel> instance;

    engine::Ref<engine::Text> Title, Description, Boost1Price, Boost3Price;
    engine::Ref<engine::Image> Icon;
    std::string TitleBomb = "BOMB BUBBLE", TitleRainbow = "RAINBOW BUBBLE", TitleMoreBall = "OUT OF BUBBLES!",
                TitleThunderHBall = "HORIZONTAL BUBBLE", TitleThunderVBall = "VERTICAL BUBBLE";
    std::string DescriptionBomb = "USE FIRE\nBALL WILL\nPOP ANY BUBBLE",
                DescriptionRainbow = "POP BUBBLE OF\nANY COLORS\nAROUND IT",
                DescriptionMoreBall = "TO CONTINUE\nPLAY, WOULD\nYOU LIKE SOME\nMORE BUBBLES?",
                DescriptionThunderHBall = "POP BUBBLE OF\nANY COLOR IN\nHORIZONTAL LINE",
                DescriptionThunderVBall = "POP BUBBLE OF\nANY COLOR IN\nVERTICAL LINE";
    std::string IconBomb, IconRaimbow, IconMoreBall, IconThunderH, IconThunderV;
    // The purchase offer, and the gems window shown when gems are short.
    engine::Ref<engine::GameObject> boosterPanel, buyCoinsPanel;
    BoostType boosterType = BoostType::None;
    int Boost1 = 12;
    int Boost3 = 30;

    void Awake() override;
    void ShowBooster(BoostType type);
    void CancelBuyBooster();
    // One booster for kUseNowPrice gems, used at once.
    void PurchaseBooster();
    // One (BoostNum 1) or three boosters into stock.
    void PurchaseBooster(int BoostNum);

    template <class B>
    static void Reflect(B& b) {
        b.Field("Title", &BoosterPanel::Title)
            .Field("Description", &BoosterPanel::Description)
            .Field("Boost1Price", &BoosterPanel::Boost1Price)
            .Field("Boost3Price", &BoosterPanel::Boost3Price)
            .Field("Icon", &BoosterPanel::Icon)
            .Field("IconBomb", &BoosterPanel::IconBomb)
            .Field("IconRaimbow", &BoosterPanel::IconRaimbow)
            .Field("IconMoreBall", &BoosterPanel::IconMoreBall)
            .Field("IconThunderH", &BoosterPanel::IconThunderH)
            .Field("IconThunderV", &BoosterPanel::IconThunderV)
            .Field("boosterPanel", &BoosterPanel::boosterPanel)
            .Field("buyCoinsPanel", &BoosterPanel::buyCoinsPanel)
            .Message("ShowBooster", &BoosterPanel::ShowBoosterNumber)
            .Message("CancelBuyBooster", &BoosterPanel::CancelBuyBooster)
            .Message("PurchaseBoosterNow", &BoosterPanel::PurchaseNow)
            .Message("PurchaseBooster", &BoosterPanel::PurchaseBoosterNumber);
    }

private:
    void ShowBoosterNumber(int type) { ShowBooster(static_cast<BoostType>(type)); }
    void PurchaseNow() { PurchaseBooster(); }
    void PurchaseBoosterNumber(int n) { PurchaseBooster(n); }
    void HideOffer();
};
