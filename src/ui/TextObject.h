#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

// A named text display on an interface text. It registers once with the scene's TextManager,
// when it is first enabled or starts.
class TextObject : public engine::Component {
public:
    std::string nameText;
    // Shows a booster's stock: the number and its badge hide when the stock is 0.
    bool useForBooster = false;
    // Shown instead of the badge when the stock is 0 (the "+" that offers a purchase).
    engine::Ref<engine::GameObject> emptyMark;
    // Set once the display has registered.
    bool add = false;

    void OnEnable() override { Register(); }
    void Start() override { Register(); }

    void UpdateInfor(const std::string& infor);
    const std::string& GetName() const { return nameText; }
    // The interface text on this object, taken on first use and kept.
    engine::Text* GetText();

    template <class B>
    static void Reflect(B& b) {
        b.Field("nameText", &TextObject::nameText)
            .Field("useForBooster", &TextObject::useForBooster)
            .Field("emptyMark", &TextObject::emptyMark);
    }

private:
    void Register();
    engine::Ref<engine::Text> text_;
};
