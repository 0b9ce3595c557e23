#pragma once
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

class TextObject;

// The scene's registry of named text displays: writers look a display up by name instead of
// holding the text. The newest manager is the one displays register with.
class TextManager : public engine::Component {
public:
    static inline engine::Ref<TextManager> instance;

    // In registration order; displays are never removed.
    std::vector<engine::Ref<TextObject>> texts;

    void Awake() override;

    // The first registered display of that name (exact, case-sensitive), or nullptr.
    TextObject* FindTextManager(std::string_view name) const;
    void AddTextObject(TextObject* display);

    // The display of the current manager, or nullptr when there is none.
    static TextObject* Find(std::string_view name);
};
