#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "play/BoostType.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The booster shop window ("Canvas/BoostShop"): one booster of a kind bought for its price and
// used at once. Play holds while it is open.
class BoostShop : public engine::Component {
public:
    // Indexed by kind.
    std::vector<std::string> icons, titles, descriptions;
    std::vector<int> prices;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title, description, price;
    BoostType boostType = BoostType::None;

    void Update() override;
    void OnDisable() override;
    void SetBoost(BoostType type);
    void BuyBoost();

    template <class B>
    static void Reflect(B& b) {
        b.Field("icons", &BoostShop::icons)
            .Field("titles", &BoostShop::titles)
            .Field("descriptions", &BoostShop::descriptions)
            .Field("prices", &BoostShop::prices)
            .Field("icon", &BoostShop::icon)
            .Field("title", &BoostShop::title)
            .Field("description", &BoostShop::description)
            .Field("price", &BoostShop::price)
            .Message("BuyBoost", &BoostShop::BuyBoost);
    }

private:
    bool bought_ = false;
};
