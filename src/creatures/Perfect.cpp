/*
 * Fills in, pops in and later hides a praise message. OnEnable does all of it at each showing: it
 * picks a picture, or a word when there is no Image or no picture, starts the scale tween and
 * books the hiding; OnDisable drops that booking.
 */
#include "creatures/Perfect.h"

#include "platform/anim/Tween.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

HEXPOP_COMPONENT(Perfect);

namespace {
constexpr float kShown = 2;
}

void Perfect::OnEnable() {
    engine::Random::LooksScope looks;
    engine::GameObject& self = gameObject();
    auto* image = self.GetComponent<engine::Image>();
    if (image && !images.empty()) {
        image->sprite =
            images[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(images.size())))];
        image->SetNativeSize();
    } else if (!words.empty()) {
        // Every text below shows the word (a shadow and its face).
        const std::string& word =
            words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
        for (auto* text : self.GetComponentsInChildren<engine::Text>(true)) text->text = word;
    }
    // Set back to 0.4 each time, since an earlier showing left the object scaled up.
    self.transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::Tween::ScaleTo(&self, {1, 1, 1}, 0.35f, {.ease = "easeInOutBack"});
    // A call left from an earlier showing would hide this one early.
    CancelInvoke();
    // Held as a Ref, so the callback can tell if the object is gone.
    engine::Ref<engine::GameObject> me = &self;
    Invoke(
        [me] {
            if (engine::GameObject* o = me.Get()) o->SetActive(false);
        },
        kShown);
}

void Perfect::OnDisable() {
    CancelInvoke();
}
