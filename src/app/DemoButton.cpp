/*
 * Awake subscribes OnClick to the Button on the same object, if there is one. OnClick counts every
 * click but skips a label or burst whose reference gives null.
 */
#include "app/DemoButton.h"

#include <fmt/format.h>

#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace hexpop {

HEXPOP_COMPONENT(DemoButton);

void DemoButton::Awake() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Add([this] { OnClick(); }, this);
}

void DemoButton::OnClick() {
    ++clicks_;
    if (engine::Text* t = label.Get())
        t->text = clicks_ == 1 ? std::string("Popped once!") : fmt::format("Popped {} times!", clicks_);
    if (engine::GameObject* b = burst.Get()) engine::ParticleSystem::PlayAll(*b);
}

}  // namespace hexpop
