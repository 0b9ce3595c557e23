/*
 * Keeps the registered displays in a list and searches it in order by name; the last manager to
 * wake answers the static Find.
 */
#include "ui/TextManager.h"

#include "platform/core/TypeRegistry.h"
#include "ui/TextObject.h"

HEXPOP_COMPONENT(TextManager);

void TextManager::Awake() {
    instance = this;
}

TextObject* TextManager::FindTextManager(std::string_view name) const {
    for (const auto& r : texts) {
        TextObject* t = r.Get();
        // Entries whose reference yields null are passed over.
        if (t && t->nameText == name) return t;
    }
    return nullptr;
}

void TextManager::AddTextObject(TextObject* display) {
    texts.emplace_back(display);
}

TextObject* TextManager::Find(std::string_view name) {
    TextManager* m = instance.Get();
    return m ? m->FindTextManager(name) : nullptr;
}
