// Between the map and the game: picking a level, the scene loader and its pools, the map's locks,
// stars and numbers from the store, and progress kept across a restart.
#include "level/BallMeshRegister.h"
#include "level/MeshRegister.h"
#include "platform/core/Log.h"
#include "platform/levelmap/MapLevelButton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/InitScript.h"
#include "progress/LoadLevelManager.h"
#include "progress/MapLevelNumber.h"
#include "support/MapSceneTest.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Tests that need progress write stars into PlayerPrefs before StartMap, so the map is built with
// them already there. A test that starts the map twice gets a second map from the same store.
class SceneFlowTest : public gametest::MapSceneTest {
protected:
    // What the play window's Play does: stake a life and go to the game through the loader.
    void Play() {
        InitScript::Instance->SpendLife(1);
        LoadLevelManager::LoadLevel("game");
        // A fatal assertion inside this helper leaves Play only: the extra frame is skipped, but
        // the test that called it goes on.
        ASSERT_TRUE(WaitForScene("game"));
        Frame();
    }
};

TEST_F(SceneFlowTest, AWonLevelShowsItsStarsAndOpensTheNextAfterARestart) {
    StartMap();
    ASSERT_TRUE(engine::LevelMap::instance);
    EXPECT_EQ(Map().lastOpenLevel(), 1);
    ASSERT_TRUE(SceneDriver::Pick(1));
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 1);
    ASSERT_TRUE(Shown("MenuPlay"));
    Wait(0.5f);
    Press("MenuPlay/Image/Play");
    ASSERT_TRUE(WaitForScene("game"));
    Frame();
    EXPECT_EQ(Controller().currentLevel, 1);
    // One of five lives was staked by pressing Play, so four are left; winning hands it back,
    // which is why five are expected on the map below.
    EXPECT_EQ(InitScript::Lifes(), 4);
    // A win with a score for two stars.
    mainscript::score = LevelData::star2;
    Frame();
    // This key ends the level as a win, so the score has to stand at star2 before it is pressed
    // for the map to show two stars.
    driver.Key(engine::KeyCode::W);
    ASSERT_TRUE(WaitFor([] { return Shown("MenuComplete"); }, 12));
    Wait(0.5f);
    Press("MenuComplete/Image/MapButton");
    ASSERT_TRUE(WaitForScene("map"));
    Frame();
    EXPECT_EQ(InitScript::Lifes(), 5);
    EXPECT_EQ(Map().button(1)->StarsCount, 2);
    EXPECT_FALSE(Map().button(2)->locked);
    // Killed right after: the win was saved when it happened.
    engine::FrameLoop::Reset();
    // The order matters: the running scene goes first, then the store is closed and the run's own
    // state forgotten. Opening the same prefsDir again means the next map has to be built from
    // what was saved there.
    PlayerPrefs::Close();
    InitScript::ForgetRun();
    PlayerPrefs::Open(prefsDir);
    StartMap();
    EXPECT_EQ(Map().lastOpenLevel(), 2);
    EXPECT_GE(Map().button(1)->StarsCount, 1);
    EXPECT_EQ(InitScript::Lifes(), 5);
}

TEST_F(SceneFlowTest, TheMapShowsLocksAndStarsFromTheStore) {
    PlayerPrefs::SetInt("Level1Stars", 3);
    PlayerPrefs::SetInt("Level2Stars", 1);
    PlayerPrefs::SetInt("Level5Stars", 2);
    StartMap();
    struct Case {
        int level, stars;
        bool locked;
    };
    // A level opens by the stars of the level before it, not by its own. Level 3 has none but is
    // open because level 2 has one; level 5 has two but stays locked because level 4 has none, and
    // those two still open level 6.
    for (Case c : {Case{1, 3, false}, Case{2, 1, false}, Case{3, 0, false}, Case{4, 0, true},
                   Case{5, 2, true}, Case{6, 0, false}, Case{7, 0, true}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Map().button(c.level)->StarsCount, c.stars);
        EXPECT_EQ(Map().button(c.level)->locked, c.locked);
    }
    EXPECT_GE(Map().levelCount(), Prefs::LastLevel());
}

TEST_F(SceneFlowTest, TheMarkerArrivingOpensThePlayWindowForItsLevelUnlessPrevented) {
    PlayerPrefs::SetInt("Level1Stars", 2);
    PlayerPrefs::SetInt("Level2Stars", 1);
    StartMap();
    EXPECT_TRUE(Ui("MenuPlay")->activeSelf());
    // Levels 1 and 2 have stars, so the marker comes to rest at level 3. The value in memory, the
    // stored one and the window's title must all agree on it.
    EXPECT_EQ(InitScript::openLevel, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 3);
    EXPECT_EQ(Ui("MenuPlay/Image/Ribbon/Title")->GetComponent<engine::Text>()->text, "LEVEL 3");

    StartMap(PlayWindow::StaysShut);
    // Thirty frames give the marker time to arrive, so a window that opened by itself would be
    // seen here.
    Frame(30);
    EXPECT_FALSE(Ui("MenuPlay")->activeSelf());
    AutoOpenWindowPlay::instance->ManualOpenWindowPlay();
    EXPECT_TRUE(Ui("MenuPlay")->activeSelf());

    // The window's target icon shows the kind of the level picked, not of the one last played.
    auto* icon = Ui("MenuPlay/Image/Target/Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, "target_star");
    // The window is closed first because a pick is ignored while it is up, as the next test shows.
    Ui("MenuPlay")->SetActive(false);
    InitScript::Instance->OnLevelClicked({12, {}});
    // If level 12 had another kind of target, the test stops here instead of blaming the icon.
    ASSERT_EQ(static_cast<int>(LevelData::GetTarget(12)), 1);
    EXPECT_EQ(icon->sprite, "panda_free");
}

TEST_F(SceneFlowTest, APickIsIgnoredWhileThePlayWindowIsUpOrTheLevelIsLocked) {
    PlayerPrefs::SetInt("Level1Stars", 1);
    StartMap(PlayWindow::StaysShut);
    GameObject* window = Ui("MenuPlay");
    ASSERT_TRUE(SceneDriver::Pick(1));
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(InitScript::openLevel, 1);
    // Pick returns true although the open window makes the map ignore it, so only the stored
    // level, still 1, tells whether the pick took effect. For a locked level, as below, Pick
    // itself returns false.
    EXPECT_TRUE(SceneDriver::Pick(2));
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 1);
    window->SetActive(false);
    EXPECT_TRUE(SceneDriver::Pick(2));
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 2);
    EXPECT_EQ(InitScript::Instance->currentTarget,
              static_cast<InitScriptName::Target>(LevelData::GetTarget(2)));
    window->SetActive(false);
    EXPECT_FALSE(SceneDriver::Pick(3));
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("OpenLevel"), 2);
}

TEST_F(SceneFlowTest, TheLoaderGivesBothPoolsBackAndShowsItsProgress) {
    StartMap();
    // The map's loader with a panel and a bar, as a scene would give them.
    GameObject* panel = GameObject::Create("LoadingPanel");
    panel->SetActive(false);
    auto* bar = GameObject::Create("Bar", panel)->AddComponent<engine::Image>();
    LoadLevelManager::instance->panel = panel;
    LoadLevelManager::instance->bar = bar;
    LoadLevelManager::LoadLevel("game");
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_TRUE(WaitForScene("game"));
    Frame();
    // Held through a Ref, which turns false once its object is destroyed, so the test can tell
    // whether the slot outlived the game scene.
    engine::Ref<GameObject> slot = MeshRegister::instance->squares.front();
    ASSERT_TRUE(slot->activeInHierarchy());
    EXPECT_FALSE(BallMeshRegister::instance->CreatedBalls.empty());
    // The game scene has no loader of its own: the pools go back all the same.
    LoadLevelManager::LoadLevel("map");
    ASSERT_TRUE(WaitForScene("map"));
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->activeSelf());
    // The slot must hang under the register again, not merely be switched off.
    EXPECT_EQ(&slot->transform().parent()->gameObject(), &MeshRegister::instance->gameObject());
    for (auto& b : BallMeshRegister::instance->CreatedBalls) EXPECT_FALSE(b);
    // Capturing starts before the second game is entered, so a complaint about lost slots while
    // the pool is used again is caught.
    engine::LogCapture log;
    Play();
    EXPECT_FALSE(log.Contains("slots were lost"));
}

TEST_F(SceneFlowTest, LevelNumbersAreDigitPicturesPlacedByTheirCount) {
    StartMap();
    Frame();
    // The search goes through the parent's transform because it also finds inactive digits, which
    // the test needs in order to check that the spare ones are off.
    auto digit = [](int level, int i) -> engine::SpriteRenderer* {
        engine::Transform* t =
            engine::GameObject::Find("LevelMap")
                ->transform()
                .Find("Levels/Level_" + std::to_string(level) + "/Number/Digit" + std::to_string(i));
        return t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    auto* number = Map().button(12)->numberHolder()->GetComponent<MapLevelNumber>();
    ASSERT_NE(number, nullptr);
    const float u = number->unit;
    struct Case {
        int level;
        std::vector<float> xs;
        const char* first;
    };
    // Digits stand 25 units apart, centred on the button: one digit sits at 0, two at -12.5 and
    // 12.5. The third digit object exists in both cases but must be inactive.
    for (const Case& c : {Case{7, {0}, "map_digit_7"}, Case{12, {-12.5f * u, 12.5f * u}, "map_digit_1"}}) {
        SCOPED_TRACE(c.level);
        for (size_t i = 0; i < 3; ++i) {
            engine::SpriteRenderer* r = digit(c.level, static_cast<int>(i));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->gameObject().activeSelf(), i < c.xs.size());
            if (i < c.xs.size()) {
                EXPECT_NEAR(r->transform().localPosition().x, c.xs[i], 1e-4f);
            }
        }
        EXPECT_EQ(digit(c.level, 0)->sprite, c.first);
    }
    // Three digits on the same button land at -25, 0 and 25 units, and the zero in the middle gets
    // a picture of its own.
    number->Show(105);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(digit(12, i)->transform().localPosition().x, (-25.f + 25.f * i) * u, 1e-4f);
    EXPECT_EQ(digit(12, 1)->sprite, "map_digit_0");
}

}  // namespace
