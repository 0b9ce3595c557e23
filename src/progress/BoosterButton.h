#pragma once
#include "platform/core/GameObject.h"
#include "play/BoostType.h"

class BoosterPanel;

// A booster button that goes through the booster panel: it uses the booster in stock or shows
// the panel's purchase offer.
class BoosterButton : public engine::Component {
public:
    BoostType boostType = BoostType::None;
    engine::Ref<BoosterPanel> boosterPanel;

    void Start() override;
    void OnDestroy() override;
    void Press();

    template <class B>
    static void Reflect(B& b) {
        b.Field("boostType", &BoosterButton::boostType).Field("boosterPanel", &BoosterButton::boosterPanel);
    }

private:
    uint64_t click_ = 0;
};
