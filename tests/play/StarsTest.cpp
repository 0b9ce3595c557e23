/*
 * Checks what the player sees of stars, score and targets: the score bar and its marks, the
 * level-complete window, the target display and pictures, and the life and gem counters. Most
 * tests start a small level with chosen star thresholds, write the static score and step a frame,
 * because the displays are refreshed in the update and not by the write. Windows are opened
 * directly by activating their objects, so no level has to be won or lost first.
 */
#include "app/AutoplayBot.h"
#include "level/LevelData.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/LevelCleared.h"
#include "play/ProgressBarScript.h"
#include "play/TargetIcon.h"
#include "play/TargetStarCustom.h"
#include "progress/InitScript.h"
#include "support/PlaySceneTest.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

using engine::GameObject;

namespace {

class StarsTest : public gametest::PlaySceneTest {
protected:
    // A mark counts as lit when its Lit child is shown.
    static bool Lit(int mark) { return Shown("TopBar/ScoreBar/Star" + std::to_string(mark) + "/Lit"); }
};

TEST_F(StarsTest, StarsFollowTheScoreUpwardsOnly) {
    StartSmall({.star1 = 100, .star2 = 200, .star3 = 300});
    struct Step {
        int score;
        int stars;
        bool lit1, lit2, lit3;
    };
    // A jump over several thresholds lands on the highest; a lower score takes nothing back.
    const Step steps[] = {{0, 0, false, false, false},  {99, 0, false, false, false},
                          {100, 1, true, false, false}, {50, 1, true, false, false},
                          {310, 3, true, true, true},   {150, 3, true, true, true}};
    // The steps share one level and depend on their order. The 50 after 100 keeps one star only
    // because the step before earned it.
    for (const Step& s : steps) {
        mainscript::score = s.score;
        Frame();
        EXPECT_EQ(Controller().stars, s.stars) << s.score;
        EXPECT_EQ(Lit(1), s.lit1) << s.score;
        EXPECT_EQ(Lit(2), s.lit2) << s.score;
        EXPECT_EQ(Lit(3), s.lit3) << s.score;
    }
}

TEST_F(StarsTest, TheScoreBarFillsTowardsThreeStarsWithItsMarksPlacedByTheThresholds) {
    StartSmall({.star1 = 100, .star2 = 250, .star3 = 500});
    ProgressBarScript& bar = *ProgressBarScript::Instance;
    auto* fill = bar.fillImage.Get();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillAmount, 0);
    // The marks are placed by their share of the third threshold: 100 of 500 is 0.2 of this width,
    // 250 of 500 is 0.5, each plus an offset of 37.
    float w = bar.rectStar->size().x;
    auto markX = [](const char* name) {
        return Ui(std::string("TopBar/ScoreBar/") + name)
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    };
    EXPECT_FLOAT_EQ(markX("Star1"), w * 0.2f + 37);
    EXPECT_FLOAT_EQ(markX("Star2"), w * 0.5f + 37);
    // The last mark stays at the end of the track.
    EXPECT_FLOAT_EQ(markX("Star3"), w + 37);
    // The first pair sets the type for the braces after it. 125 of 500 fills a quarter, and 750
    // gives 1.5, since the amount is not capped at 1.
    for (auto [score, fraction] : {std::pair{125, 0.25f}, {500, 1.f}, {750, 1.5f}}) {
        mainscript::score = score;
        Frame();
        EXPECT_FLOAT_EQ(fill->fillAmount, fraction) << score;
    }
}

TEST_F(StarsTest, TheLevelCompleteWindowShowsEachEarnedStarInTurn) {
    struct Case {
        int score;
        int shown;
    };
    for (Case c : {Case{5, 0}, Case{10, 1}, Case{25, 2}, Case{30, 3}}) {
        SCOPED_TRACE(c.score);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartSmall({.star1 = 10, .star2 = 20, .star3 = 30});
        mainscript::score = c.score;
        EXPECT_EQ(LevelCleared::StarsShown(c.score), c.shown);
        // Activating the window starts its star sequence from the score alone; the level itself is
        // not won.
        Ui("MenuComplete")->SetActive(true);
        // Waits further and then counts, so the times add up. The calls below look at 0.05, 0.65,
        // 0.75 and 1.25 s, just around each star's moment.
        auto shownAt = [&](float t) {
            Wait(t);
            int n = 0;
            for (int i = 1; i <= 3; ++i) n += Shown("MenuComplete/Image/Star" + std::to_string(i));
            return n;
        };
        // Star 1 at once, star 2 after 0.7 s, star 3 after 1.2 s.
        EXPECT_EQ(shownAt(0.05f), std::min(c.shown, 1));
        EXPECT_EQ(shownAt(0.6f), std::min(c.shown, 1));
        EXPECT_EQ(shownAt(0.1f), std::min(c.shown, 2));
        EXPECT_EQ(shownAt(0.5f), c.shown);
        EXPECT_EQ(Ui("MenuComplete/Image/Scores")->GetComponent<engine::Text>()->text,
                  std::to_string(c.score));
    }
}

TEST_F(StarsTest, TheTargetDisplayNeverShowsMoreThanTheLevelNeeds) {
    // One shot into the top row frees at least three of its balls; the level needs two.
    StartSmall({.target = 2, .rows = "3 3 3 3 1 1 1 1 5 5 5\n"});
    EXPECT_EQ(TextManager::Find("Target")->GetText()->text, "0/2");
    AutoplayBot bot(driver);
    ASSERT_TRUE(bot.PlayShot());
    ASSERT_TRUE(WaitFor([] { return State() == GameState::Win; }, 5));
    // The counter itself runs past the target. Only the text is clamped, so it must still read
    // 2/2.
    EXPECT_GT(Controller().TargetCounter, 2);
    EXPECT_EQ(TextManager::Find("Target")->GetText()->text, "2/2");
}

TEST_F(StarsTest, TargetPicturesFollowTheLevelsMode) {
    struct Case {
        int mode;
        const char* solver;  // the top bar's picture
        const char* icon;    // a target icon's picture, unchanged for kinds without one
    };
    for (Case c : {Case{0, "target_star", "icon_top"}, Case{1, "panda_free", "icon_wheel"},
                   Case{2, "smallpanda", "before"}}) {
        SCOPED_TRACE(c.mode);
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        // Mode 1 is taken from the wheel fixture, the other two from the small level.
        if (c.mode == 1)
            StartLevelFile(FixtureLevel("wheel"));
        else
            StartSmall({.mode = c.mode});
        EXPECT_EQ(Ui("TopBar/TargetIcon")->GetComponent<engine::Image>()->sprite, c.solver);
        GameObject* o = GameObject::Create("Icon", GameObject::Find("Canvas"));
        // Kept inactive while it is put together, so the icon sees its image and its list of
        // pictures when activation starts it.
        o->SetActive(false);
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = "before";
        o->AddComponent<TargetIcon>()->targets = {"icon_top", "icon_wheel"};
        o->SetActive(true);
        // The list has pictures for modes 0 and 1 only, so mode 2 leaves the sprite as it was.
        EXPECT_EQ(image->sprite, c.icon);
    }
}

TEST_F(StarsTest, ATargetStarKeepsItsHeightAboveTheBoard) {
    StartSmall({.rows = "0 3 1 3 1 3 1 3 1 3 1\n"});
    GameObject* star = nullptr;
    // The star is found by its component, because its name and parent are not known here.
    for (GameObject* o : engine::Scene::Get().AllObjects())
        if (o->GetComponent<TargetStarCustom>()) star = o;
    ASSERT_NE(star, nullptr);
    star->transform().SetLocalPosition({0.5f, 2, 0});
    Frame();
    // The local height of 2 is put back to 6 within a frame, while x keeps the value set above.
    EXPECT_EQ(star->transform().localPosition().y, 6);
    EXPECT_EQ(star->transform().localPosition().x, 0.5f);
}

TEST_F(StarsTest, CountersShowLivesAndGems) {
    StartSmall({});
    InitScript::SetLifes(4);
    InitScript::SetGems(37);
    // Both windows are opened before the frame, so that their counters are live when it refreshes
    // the texts.
    Ui("MenuGameOver")->SetActive(true);
    Ui("MenuPreGameOver")->SetActive(true);
    Frame();
    EXPECT_EQ(Ui("MenuGameOver/Image/Lifes")->GetComponent<engine::Text>()->text, "4");
    EXPECT_EQ(Ui("MenuPreGameOver/Offers/GemsBalance/Gems")->GetComponent<engine::Text>()->text, "37");
}

}  // namespace
