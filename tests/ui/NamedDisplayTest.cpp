// Named text displays: registration under the game scene's canvas, lookup by name, and the
// booster displays that hide at zero.
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlaySceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;

namespace {

// Named displays made in the running game scene, under its canvas.
class NamedDisplayTest : public gametest::PlaySceneTest {
protected:
    // The name and booster flag are set only after the component is added, so a display is already
    // attached to its object before it has either.
    TextObject* MakeDisplay(const std::string& name, GameObject* parent, bool booster = false) {
        GameObject* o = GameObject::Create("Display " + name, parent);
        o->AddComponent<engine::Text>();
        auto* t = o->AddComponent<TextObject>();
        t->nameText = name;
        t->useForBooster = booster;
        return t;
    }
};

TEST_F(NamedDisplayTest, ADisplayRegistersOnceAndTheFirstOfANameIsFound) {
    StartSmall({.limit = 10, .target = 4});
    GameObject* canvas = GameObject::Find("Canvas");
    TextManager& manager = *TextManager::instance;
    // Counted first so that the check below measures only what this test adds, whatever the scene
    // already lists.
    size_t before = manager.texts.size();
    TextObject* first = MakeDisplay("Bonus", canvas);
    TextObject* second = MakeDisplay("Bonus", canvas);
    // Off and on again gives the first display a second chance to register. The total must still
    // grow by 2, not 3.
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(manager.texts.size(), before + 2);
    // The first display was re-enabled after the second was made, so this also shows that
    // re-enabling does not move it behind its namesake.
    EXPECT_EQ(manager.FindTextManager("Bonus"), first);
    EXPECT_NE(manager.FindTextManager("Bonus"), second);
    // Names match by exact case, and an unknown name gives null.
    EXPECT_EQ(manager.FindTextManager("bonus"), nullptr);
    EXPECT_EQ(manager.FindTextManager("Nothing"), nullptr);
}

TEST_F(NamedDisplayTest, ABoosterDisplayHidesNumberAndBadgeAtZero) {
    StartSmall({.limit = 10, .target = 4});
    GameObject* badge = GameObject::Create("Badge", GameObject::Find("Canvas"));
    auto* badgeImage = badge->AddComponent<engine::Image>();
    // The badge is the parent here because a booster display switches its parent's image together
    // with its own text.
    TextObject* stock = MakeDisplay("BombBallBoost", badge, true);
    stock->UpdateInfor("0");
    EXPECT_FALSE(badgeImage->enabled());
    EXPECT_FALSE(stock->GetText()->enabled());
    // Hiding does not skip the write: the text still becomes 0.
    EXPECT_EQ(stock->GetText()->text, "0");
    stock->UpdateInfor("1");
    EXPECT_TRUE(badgeImage->enabled());
    EXPECT_TRUE(stock->GetText()->enabled());
    EXPECT_EQ(stock->GetText()->text, "1");
    // An ordinary display keeps its text shown whatever it says.
    TextObject* plain = MakeDisplay("Plain", badge);
    plain->UpdateInfor("0");
    EXPECT_TRUE(plain->GetText()->enabled());
    // Both displays share this badge, last shown by the stock of 1, so a plain display's 0 must
    // leave it on.
    EXPECT_TRUE(badgeImage->enabled());
}

}  // namespace
