// The level map as the player meets it: the map scene loaded headless, driven through Input.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/levelmap/MapProgressTable.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "progress/AutoOpenWindowPlay.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Input;
using engine::LevelMap;
using engine::LevelReachedEventArgs;
using engine::Vec3;

// The progress each test puts on the map: levels 1 to 7 won, 8 open, the rest locked.
constexpr int kLastOpen = 8;

class LevelMapTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelMap::ResetShared();
        engine::Screen::Reset();
    }
    void TearDown() override {
        LevelMap::ResetShared();
        EngineTest::TearDown();
    }

    LevelMap& Load() {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("map")) << engine::SceneManager::LastError();
        // Before the map's first frame, which builds it: a table on its object wins over the store.
        GameObject::Find("LevelMap")->AddComponent<engine::MapProgressTable>()->stars = {3, 3, 2, 3, 1, 2, 3};
        // The map alone: the game's player state would start whatever level is picked, and open
        // the play window when the marker arrives.
        engine::Destroy(GameObject::Find("Player"));
        AutoOpenWindowPlay::instance->PreventAutoOpen();
        LevelMap::LevelSelected.Add([this](const LevelReachedEventArgs& a) { picked.push_back(a.Number); });
        LevelMap::MarkerArrived.Add([this](const LevelReachedEventArgs& a) { arrived.push_back(a.Number); });
        LevelMap::MarkerTargetSet.Add([this](const LevelReachedEventArgs& a) { targets.push_back(a); });
        Frame();
        return *LevelMap::instance;
    }
    // Adds the objects of {"objects": [...]} to the running scene.
    static void Adopt(const std::string& json) {
        engine::BuiltTree tree = engine::SceneBuilder::Build(nlohmann::json::parse(json), "test", false);
        std::vector<GameObject*> roots = tree.roots;
        engine::Scene::Get().AdoptAll(std::move(tree.objects), roots);
    }
    static float CameraY() { return Camera::main()->transform().position().y; }
    static Vec3 OnScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
    static float Ppu() { return Camera::main()->PixelsPerUnit(); }

    void Tap(Vec3 world) {
        Vec3 s = OnScreen(world);
        Input::QueuePointerDown(s.x, s.y);
        Frame();
        Input::QueuePointerUp(s.x, s.y);
        Frame();
    }
    // A press at the screen's centre moved by dy pixels over `frames` frames, then released.
    void Drag(float dy, int frames, bool release = true) {
        float x = engine::Screen::width() / 2.f, y = engine::Screen::height() / 2.f;
        Input::QueuePointerDown(x, y);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Input::QueuePointerMove(x, y + dy * static_cast<float>(i) / static_cast<float>(frames));
            Frame();
        }
        if (release) {
            Input::QueuePointerUp(x, y + dy);
            Frame();
        }
    }

    std::vector<int> picked;
    std::vector<int> arrived;
    std::vector<LevelReachedEventArgs> targets;
};

TEST_F(LevelMapTest, ButtonsShowStarsLocksAndTheCurrentLevel) {
    LevelMap& map = Load();
    ASSERT_EQ(map.levelCount(), LevelMap::CountLevelFiles("levels"));
    ASSERT_GE(map.levelCount(), 10);
    const std::vector<int> stars{3, 3, 2, 3, 1, 2, 3, 0};
    for (int n = 1; n <= map.levelCount(); ++n) {
        SCOPED_TRACE(n);
        GameObject* o = GameObject::Find("LevelMap/Levels/Level_" + std::to_string(n));
        ASSERT_NE(o, nullptr);
        auto* b = o->GetComponent<engine::MapLevelButton>();
        ASSERT_EQ(b, map.button(n));
        EXPECT_EQ(b->Number, n);
        EXPECT_NE(o->transform().Find("BonusStage"), nullptr);
        const bool locked = n > kLastOpen;
        EXPECT_EQ(b->locked, locked);
        EXPECT_EQ(b->StarsCount, n <= 8 ? stars[n - 1] : 0);
        EXPECT_EQ(o->transform().Find("Lock")->gameObject().activeSelf(), locked);
        EXPECT_EQ(o->transform().Find("Number")->gameObject().activeSelf(), !locked);
        EXPECT_EQ(o->transform().Find("Glow")->gameObject().activeSelf(), n == kLastOpen);
        // Won levels show three sockets lit as earned; open and locked ones show none.
        for (int s = 1; s <= 3; ++s) {
            auto& star = o->transform().Find("Star" + std::to_string(s))->gameObject();
            EXPECT_EQ(star.activeSelf(), b->StarsCount > 0);
            EXPECT_EQ(star.GetComponent<engine::SpriteRenderer>()->sprite,
                      s <= b->StarsCount ? map.starOnSprite : map.starOffSprite);
        }
    }
    // The level numbers are drawn digit by digit: "10" shows two.
    int digits = 0;
    for (engine::Transform* d :
         GameObject::Find("LevelMap/Levels/Level_10")->transform().Find("Number")->children())
        digits += d->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(digits, 2);
    EXPECT_EQ(map.lastOpenLevel(), kLastOpen);
}

TEST_F(LevelMapTest, PressingAnOpenLevelSelectsItAndALockedOneDoesNothing) {
    LevelMap& map = Load();
    struct Case {
        int level;
        bool selects;
    };
    for (Case c : {Case{kLastOpen, true}, Case{kLastOpen + 1, false}, Case{map.levelCount(), false},
                   Case{kLastOpen - 1, true}}) {
        SCOPED_TRACE(c.level);
        picked.clear();
        // Bring the level on screen first: the camera shows only part of the map.
        Drag((CameraY() - map.LevelPosition(c.level).y) * Ppu(), 10);
        Frame(240);
        Tap(map.LevelPosition(c.level));
        EXPECT_EQ(picked, c.selects ? std::vector<int>{c.level} : std::vector<int>{});
    }
    // The marker's pin is part of the level it stands at.
    picked.clear();
    Drag((CameraY() - map.LevelPosition(kLastOpen).y) * Ppu(), 10);
    Frame(240);
    Tap(map.marker()->transform().position() + Vec3{0, 0.12f, 0});
    EXPECT_EQ(picked, std::vector<int>{kLastOpen});
    // A press that turns into a drag picks nothing, even when it ends back on the button.
    picked.clear();
    Vec3 s = OnScreen(map.LevelPosition(kLastOpen - 1));
    Input::QueuePointerDown(s.x, s.y);
    Frame();
    Input::QueuePointerMove(s.x, s.y + 80);
    Frame();
    Input::QueuePointerMove(s.x, s.y);
    Frame();
    Input::QueuePointerUp(s.x, s.y);
    Frame();
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(map.Pick(kLastOpen + 1));
    EXPECT_FALSE(map.Pick(0));
}

TEST_F(LevelMapTest, AWindowOverTheMapTakesThePress) {
    LevelMap& map = Load();
    Adopt(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "MenuPlay", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                              {"type": "Image"}]}]}]})");
    float before = CameraY();
    Tap(map.LevelPosition(kLastOpen));
    Drag(-300, 10);
    Input::QueueWheel(2);
    Frame(30);
    EXPECT_TRUE(picked.empty());
    EXPECT_FLOAT_EQ(CameraY(), before);
}

TEST_F(LevelMapTest, DraggingScrollsWithTheFingerAndStopsAtTheEnds) {
    LevelMap& map = Load();
    ASSERT_LT(map.scrollMin(), map.scrollMax());
    // The map opens on the marker, which stands near the top of the short starter map.
    EXPECT_GE(CameraY(), map.scrollMin());
    EXPECT_LE(CameraY(), map.scrollMax());
    Drag(-100000, 5);  // finger far down: the map follows it, the view rises to the top end
    EXPECT_FLOAT_EQ(CameraY(), map.scrollMax());
    Drag(100000, 5);
    EXPECT_FLOAT_EQ(CameraY(), map.scrollMin());
    // A slow drag moves the view by exactly the finger's distance, and no fling follows it.
    Drag(200, 40, false);
    Frame(10);
    EXPECT_NEAR(CameraY(), map.scrollMin(), 1e-4f);  // already at the bottom: nothing below
    Input::QueuePointerUp(engine::Screen::width() / 2.f, engine::Screen::height() / 2.f + 200);
    Frame();
    Drag(-300, 60, false);
    Frame(10);
    EXPECT_NEAR(CameraY(), map.scrollMin() + 300 / Ppu(), 1e-3f);
    Input::QueuePointerUp(engine::Screen::width() / 2.f, engine::Screen::height() / 2.f - 300);
    Frame(60);
    EXPECT_NEAR(CameraY(), map.scrollMin() + 300 / Ppu(), 1e-3f);
}

TEST_F(LevelMapTest, AFlingSlowsDownAndStopsAtTheEnd) {
    engine::Screen::Set(1080, 1920, engine::Screen::dpi());
    LevelMap& map = Load();
    Drag(100000, 5);  // start at the bottom end
    ASSERT_FLOAT_EQ(CameraY(), map.scrollMin());

    // A quick flick of the finger downwards: the view glides up, each frame a little less.
    Drag(-150, 3);
    std::vector<float> steps;
    float last = CameraY();
    for (int i = 0; i < 600 && map.scroller().gliding(); ++i) {
        Frame();
        steps.push_back(CameraY() - last);
        last = CameraY();
    }
    ASSERT_GT(steps.size(), 10u);
    EXPECT_FALSE(map.scroller().gliding());
    for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-6f) << i;
    EXPECT_GT(CameraY(), map.scrollMin() + 150 / Ppu());  // it went on after the finger let go
    EXPECT_LT(CameraY(), map.scrollMax());
    float rest = CameraY();
    Frame(30);
    EXPECT_FLOAT_EQ(CameraY(), rest);

    // Hard flicks run into the top end and stop dead there (however long the map is).
    for (int i = 0; i < 6 && CameraY() < map.scrollMax(); ++i) {
        Drag(-8000, 2);
        Frame(600);
    }
    EXPECT_FLOAT_EQ(CameraY(), map.scrollMax());
    EXPECT_FALSE(map.scroller().gliding());
}

TEST_F(LevelMapTest, TheWheelScrollsInStepsWithinTheEnds) {
    LevelMap& map = Load();
    Drag(100000, 5);
    float bottom = CameraY();
    Input::QueueWheel(1);
    Frame();
    EXPECT_NEAR(CameraY(), bottom + map.wheelStep, 1e-4f);
    Input::QueueWheel(-3);
    Frame();
    EXPECT_FLOAT_EQ(CameraY(), map.scrollMin());
    Input::QueueWheel(1000);
    Frame();
    EXPECT_FLOAT_EQ(CameraY(), map.scrollMax());
}

TEST_F(LevelMapTest, TheMarkerStandsAtTheLastOpenLevelAndReportsItOnce) {
    LevelMap& map = Load();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].Number, kLastOpen);
    Vec3 rest = map.MarkerRestPosition(kLastOpen);
    EXPECT_EQ(targets[0].position, rest);
    EXPECT_EQ(map.marker()->transform().position(), rest);
    Frame(120);
    EXPECT_EQ(arrived, std::vector<int>{kLastOpen});
    map.Refresh();  // nothing new opened: no new walk, no new report
    Frame(60);
    EXPECT_EQ(arrived, std::vector<int>{kLastOpen});
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_EQ(LevelMap::markerLevel, kLastOpen);
}

TEST_F(LevelMapTest, TheMarkerWalksToANewlyOpenedLevelAndTheViewFollows) {
    LevelMap::markerLevel = 3;  // where it stood when the map was last shown
    LevelMap& map = Load();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].Number, kLastOpen);
    EXPECT_TRUE(map.markerWalking());
    EXPECT_TRUE(arrived.empty());
    float startY = map.marker()->transform().position().y;
    EXPECT_LT(startY, map.LevelPosition(4).y);
    int frames = 0;
    while (arrived.empty() && frames < 1200) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(arrived, std::vector<int>{kLastOpen});
    EXPECT_GT(frames, 60);  // it walked the path, it did not jump
    EXPECT_EQ(map.marker()->transform().position(), map.MarkerRestPosition(kLastOpen));
    EXPECT_GT(CameraY(), startY);  // the view went along
    Frame(120);
    EXPECT_EQ(arrived.size(), 1u);

    // Winning level 8 opens level 9: the marker walks on and reports once more.
    auto* table = map.GetComponent<engine::MapProgressTable>();
    table->SaveLevelStarsCount(kLastOpen, 2);
    map.Refresh();
    EXPECT_EQ(map.button(kLastOpen)->StarsCount, 2);
    EXPECT_FALSE(map.button(kLastOpen + 1)->locked);
    Frame(600);
    EXPECT_EQ(arrived, (std::vector<int>{kLastOpen, kLastOpen + 1}));
    EXPECT_EQ(targets.back().Number, kLastOpen + 1);
}

TEST_F(LevelMapTest, ASharedProgressManagerServesWhenTheSceneHasNone) {
    struct Store : engine::IMapProgressManager {
        int LoadLevelStarsCount(int level) override { return level <= 2 ? 1 : 0; }
        void SaveLevelStarsCount(int, int) override {}
        void ClearLevelProgress(int) override {}
    };
    LevelMap::progressManager = std::make_shared<Store>();
    Adopt(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "LevelMap", "components": [{"type": "LevelMap"}]}]})");
    Frame();
    LevelMap& map = *LevelMap::instance;
    EXPECT_EQ(map.lastOpenLevel(), 3);
    EXPECT_EQ(map.button(2)->StarsCount, 1);
    EXPECT_TRUE(map.button(4)->locked);
}

TEST_F(LevelMapTest, ButtonsFollowTheLevelFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("hexpop-levelmap-" + std::to_string(::getpid()));
    fs::create_directories(dir / "levels");
    for (int n = 1; n <= 37; ++n) std::ofstream(dir / "levels" / (std::to_string(n) + ".txt")) << "MODE 0\n";
    std::ofstream(dir / "levels" / "notes.txt") << "not a level";
    std::ofstream(dir / "levels" / "12b.txt") << "not a level";
    engine::Resources::SetDataDir(dir);
    EXPECT_EQ(LevelMap::CountLevelFiles("levels"), 37);
    EXPECT_EQ(LevelMap::CountLevelFiles("missing"), 0);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int minLevels : {0, 45}) {
        GameObject* o = GameObject::Create("Map" + std::to_string(minLevels));
        auto* map = o->AddComponent<LevelMap>();
        map->minLevels = minLevels;
        Frame();
        EXPECT_EQ(map->levelCount(), minLevels ? 45 : 37);
        EXPECT_NE(o->transform().Find("Levels/Level_37"), nullptr);
        EXPECT_EQ(o->transform().Find("Levels/Level_46"), nullptr);
        EXPECT_EQ(map->lastOpenLevel(), 1);  // no progress at all: level 1 only
        EXPECT_TRUE(map->button(2)->locked);
    }
    engine::Resources::SetDataDir(HEXPOP_SOURCE_DATA_DIR);
    fs::remove_all(dir);
}

}  // namespace
