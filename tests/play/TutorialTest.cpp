/*
 * Plays starter levels with tutorial cards switched on and checks which card appears, what it
 * shows and how it holds play. A level that starts a mode shows its picture first; closing that
 * brings up the card if the level has one, and closing the card hands over to normal play. While
 * either is up the state is Tutorial. The switch for the cards is static, so the fixture turns it
 * on for each test and off again afterwards.
 */
#include "play/Tutorial.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlaySceneTest.h"

namespace {

// The tutorial cards and the mode picture on the starter levels, as a player meets them.
class TutorialTest : public gametest::PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        Tutorial::showCards = true;
    }
    void TearDown() override {
        // Left on, the static switch would make cards appear in later tests of the same process.
        Tutorial::showCards = false;
        PlaySceneTest::TearDown();
    }
    static std::string CardPicture() {
        return Ui("Tutorial/Image/Picture")->GetComponent<engine::Image>()->sprite;
    }
    static std::string CardText() { return Ui("Tutorial/Image/Label")->GetComponent<engine::Text>()->text; }
};

TEST_F(TutorialTest, TheTeachingLevelsShowTheirCardAndTheFirstOfAModeItsPictureFirst) {
    struct Case {
        int level;
        // Index into the tutorial's lists of pictures and labels. It is used as an index only
        // after the check for -1.
        int entry;         // -1: no card
        bool modePicture;  // the level starts a mode
    };
    for (Case c : {Case{1, 0, true}, Case{2, 1, false}, Case{8, 7, false}, Case{9, -1, false},
                   Case{10, -1, false}, Case{11, 8, false}, Case{12, -1, true}, Case{26, 11, false}}) {
        SCOPED_TRACE(c.level);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevel(c.level);
        Frame();
        EXPECT_EQ(Shown("PreTutorial"), c.modePicture);
        // A card that follows a mode picture stays hidden until the picture is closed, as on level
        // 1.
        EXPECT_EQ(Shown("Tutorial"), c.entry >= 0 && !c.modePicture);
        EXPECT_EQ(State(), c.entry >= 0 || c.modePicture ? GameState::Tutorial : GameState::Playing);
        if (c.modePicture) {
            Wait(0.5f);
            Press("PreTutorial/Stop");
            EXPECT_FALSE(Shown("PreTutorial"));
            // Level 12 has a picture but no card, so closing the picture leads straight to play.
            EXPECT_EQ(Shown("Tutorial"), c.entry >= 0);
        }
        if (c.entry >= 0) {
            auto& t = *Tutorial::instance;
            EXPECT_EQ(CardPicture(), t.pictures[static_cast<size_t>(c.entry)]);
            EXPECT_EQ(CardText(), t.labels[static_cast<size_t>(c.entry)]);
            EXPECT_EQ(Ui("Tutorial/Image/LabelShadow")->GetComponent<engine::Text>()->text, CardText());
            EXPECT_EQ(State(), GameState::Tutorial);
            // Nothing is shot while the card is up.
            float moves = LevelData::LimitAmountDisplay();
            // A full aim and release, then a second for a shot to leave. An unchanged move count
            // proves that the input was ignored.
            driver.Aim(SceneDriver::ShotPoint(0));
            Frame(5);
            driver.Release();
            Wait(1);
            EXPECT_EQ(LevelData::LimitAmountDisplay(), moves);
            Press("Tutorial/Image/GotIt");
            EXPECT_FALSE(Shown("Tutorial"));
        }
        EXPECT_EQ(State(), GameState::Playing);
        // Play is not just marked as running: a ball has to be ready in the launcher too.
        ASSERT_NE(WaitReady(), nullptr);
    }
}

TEST_F(TutorialTest, ToolsAndLevelFilesPlayWithoutCards) {
    // Level 1 has both a picture and a card, so it shows that the switch hides the two of them.
    Tutorial::showCards = false;
    StartLevel(1);
    Frame();
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_FALSE(Shown("PreTutorial"));
    EXPECT_EQ(State(), GameState::Playing);
    Tutorial::showCards = true;
    if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
    // The switch is on again, but a level started from a file has no card of its own.
    StartSmall({});
    Frame();
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(State(), GameState::Playing);
}

}  // namespace
