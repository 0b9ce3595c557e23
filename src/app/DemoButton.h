#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace hexpop {

// The demo scene's button: each click counts, shows the count in `label` and sets off the
// particle systems under `burst`.
class DemoButton : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> burst;

    template <class B>
    static void Reflect(B& b) {
        b.Field("label", &DemoButton::label).Field("burst", &DemoButton::burst);
    }

    int clicks() const { return clicks_; }

    void Awake() override;
    void OnClick();

private:
    int clicks_ = 0;
};

}  // namespace hexpop
