#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The tutorial card of the game scene: a picture and a text for the levels that teach
// something (1 to 8, 11, 15, 17, 26 and 41). On the first level of each mode the mode picture
// ("PreTutorial") comes first and the card after it. While either shows, play waits in the
// Tutorial state; the card's button hands play back. Level files played from the command
// line get no cards.
class Tutorial : public engine::Component {
public:
    static inline engine::Ref<Tutorial> instance;
    // Off for tools and tests, which play levels without anyone to read the cards; the game
    // turns it on.
    static inline bool showCards = false;

    engine::Ref<engine::Text> label;
    // The label's drop shadow, which must say the same.
    engine::Ref<engine::Text> labelShadow;
    engine::Ref<engine::Image> picture;
    std::vector<std::string> labels;
    std::vector<std::string> pictures;

    void Awake() override { instance = this; }
    void Start() override;

    // The entry of `level`'s card, or -1 when the level has none.
    static int Entry(int level);
    // No level before `level` has its mode.
    static bool FirstOfMode(int level);
    // The mode picture was closed: the card waiting behind it shows.
    void ModePictureClosed();

    template <class B>
    static void Reflect(B& b) {
        b.Field("label", &Tutorial::label)
            .Field("labelShadow", &Tutorial::labelShadow)
            .Field("picture", &Tutorial::picture)
            .Field("labels", &Tutorial::labels)
            .Field("pictures", &Tutorial::pictures);
    }

private:
    void ShowCard();
    int entry_ = -1;
    bool waiting_ = false;
};
