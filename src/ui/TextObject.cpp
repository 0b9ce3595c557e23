/*
 * Registers a display with the current TextManager and writes its text, hiding a booster's number
 * and badge when the stock runs out.
 */
#include "ui/TextObject.h"

#include <charconv>

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/TextManager.h"

HEXPOP_COMPONENT(TextObject);

void TextObject::Register() {
    if (add) return;
    TextManager* m = TextManager::instance.Get();
    // The add flag stays false here, so a later OnEnable or Start tries again.
    if (!m) return;
    m->AddTextObject(this);
    add = true;
}

engine::Text* TextObject::GetText() {
    if (!text_) text_ = GetComponent<engine::Text>();
    return text_.Get();
}

void TextObject::UpdateInfor(const std::string& infor) {
    engine::Text* t = GetText();
    if (t) t->text = infor;
    if (!useForBooster) return;
    int n = 0;
    // Text that does not start with a number leaves n at 0, which counts as empty stock.
    std::from_chars(infor.data(), infor.data() + infor.size(), n);
    bool show = n > 0;
    if (auto* badge = gameObject().GetComponentInParent<engine::Image>()) badge->SetEnabled(show);
    if (t) t->SetEnabled(show);
    if (engine::GameObject* mark = emptyMark.Get()) mark->SetActive(!show);
}
