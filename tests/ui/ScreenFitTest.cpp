// Both scenes on the screen shapes players bring, with and without a notch: the interface
// steps out of the unsafe bands, tablets get a balanced interface scale, the map keeps its
// width, the ground under the launcher follows the known shapes, the side walls stand at the
// board's edges and the screen's, and the backdrop follows the level.
#include <cmath>
#include <string>

#include "app/InterfaceProbe.h"
#include "level/MeshRegister.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/mainscript.h"
#include "shooter/ColliderToTheSide.h"
#include "support/MapSceneTest.h"
#include "ui/BackGroundChange.h"
#include "ui/CameraSize.h"
#include "ui/ScreenSafeHelper.h"
#include "ui/ScreenShape.h"
#include "ui/SpriteFollower.h"

namespace {

using engine::GameObject;

struct Shape {
    const char* name;
    int w, h;
    engine::SafeInsets insets;
    float aspect;
    // The ground's scale: a known shape's, or 0.365 (the scene's) for the others.
    float groundScale;
    float match;
};

const Shape kShapes[] = {
    {"9:16", 1080, 1920, {}, 1.78f, 0.4405502f, 0},
    {"9:16 notch", 1080, 1920, {.top = 90, .bottom = 0, .left = 0, .right = 0}, 1.78f, 0.4405502f, 0},
    {"9:19.5 notch", 1125, 2436, {.top = 132, .bottom = 102, .left = 0, .right = 0}, 2.17f, 0.365f, 0},
    {"9:20", 1080, 2400, {}, 2.22f, 0.365f, 0},
    {"3:4 tablet", 768, 1024, {}, 1.33f, 0.5913452f, 0.5f},
    {"3:4 large tablet", 1536, 2048, {}, 1.33f, 0.5913452f, 0.5f},
    {"10:16", 1200, 1920, {}, 1.6f, 0.4959029f, 0},
    {"9:18", 1080, 2160, {}, 2.0f, 0.3959621f, 0},
    {"landscape notch", 2436, 1125, {.top = 0, .bottom = 63, .left = 132, .right = 132}, 0.46f, 0.365f, 0.5f},
};

class ScreenFitTest : public gametest::MapSceneTest {
protected:
    void TearDown() override {
        engine::Screen::SetSafeInsets({});
        MapSceneTest::TearDown();
    }
    // A new start of the game scene, its slots given back first as leaving the scene does.
    void Restart(int level) {
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevel(level);
    }
    static void Use(const Shape& s) {
        engine::Screen::Set(s.w, s.h, 420);
        engine::Screen::SetSafeInsets(s.insets);
    }
    static GameObject& Find(const char* path) {
        GameObject* o = GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The canvas's own fitting: its scaler's match and the top bar out of the notch.
    static void ExpectInterfaceFits(const Shape& s, const char* topBar) {
        GameObject& canvas = Find("Canvas");
        EXPECT_FLOAT_EQ(canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, s.match);
        float k = canvas.GetComponent<engine::Canvas>()->scaleFactor();
        // Down by the height the safe area lacks, in canvas units.
        float shift = -(s.insets.top + s.insets.bottom) / k;
        EXPECT_NEAR(Find(topBar).GetComponent<engine::RectTransform>()->anchoredPosition.y, shift, 1e-3);
    }
    static void ExpectGroundFits(const Shape& s) {
        engine::Transform& t = Find("Ground").transform();
        EXPECT_NEAR(t.localScale().x, s.groundScale, 1e-6);
        EXPECT_NEAR(t.localPosition().y, s.groundScale == 0.365f ? -5.96f : -6.38f, 1e-6);
    }
};

TEST(ScreenShapeTest, AspectIsHeightOverWidthToTwoDecimalsHalvesToEven) {
    EXPECT_FLOAT_EQ(ScreenShape::Aspect(1080, 1920), 1.78f);
    EXPECT_FLOAT_EQ(ScreenShape::Aspect(1125, 2436), 2.17f);
    EXPECT_FLOAT_EQ(ScreenShape::Aspect(8, 9), 1.12f);   // 1.125
    EXPECT_FLOAT_EQ(ScreenShape::Aspect(8, 11), 1.38f);  // 1.375
    EXPECT_FLOAT_EQ(ScreenShape::Aspect(0, 100), 0);
}

TEST_F(ScreenFitTest, TheGameSceneFitsEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        Use(s);
        Restart(1);
        Frame(2);
        EXPECT_FLOAT_EQ(ScreenShape::Aspect(), s.aspect);
        ExpectInterfaceFits(s, "Canvas/TopBar");
        ExpectGroundFits(s);

        // Each wall's inner face is the board's edge and lies inside the view; on a portrait
        // screen its outer face reaches the screen's edge, so no gap shows beside it (a
        // landscape window shows the backdrop there).
        engine::Camera* cam = engine::Camera::main();
        float half = cam->orthographicSize * static_cast<float>(s.w) / static_cast<float>(s.h);
        float edge = Builder().box_width * 0.25f + Builder().map_width * 0.5f;
        int walls = 0;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            auto* wall = o->GetComponent<ColliderToTheSide>();
            if (!wall) continue;
            ++walls;
            float width = o->GetComponent<engine::BoxCollider2D>()->size().x * o->transform().lossyScale().x;
            float x = o->transform().position().x * wall->factor;
            EXPECT_NEAR(x - width / 2, edge, 1e-4) << o->name;
            EXPECT_LT(x - width / 2, half) << o->name;
            if (s.h > s.w) {
                EXPECT_GE(x + width / 2, half) << o->name;
            }
        }
        EXPECT_EQ(walls, 2);
        // What takes presses at the bottom stands above a home bar's band: the booster buttons,
        // the moves and the pause button, and the swap button, which keeps clear of the ball
        // waiting above it.
        for (const char* b : {"Canvas/BoostBar/FiveBallsBoost", "Canvas/BoostBar/ThunderVBallBoost",
                              "Canvas/MovesPanel", "Canvas/PauseButton"}) {
            EXPECT_GE(Find(b).GetComponent<engine::RectTransform>()->GetScreenRect().y,
                      static_cast<float>(s.insets.bottom) - 1e-3f)
                << b;
        }
        GameObject& swap = Find("Launcher/Change");
        float reach =
            swap.GetComponent<engine::CircleCollider2D>()->radius() * swap.transform().lossyScale().x;
        float bandTop = cam->ScreenToWorldPoint({0, static_cast<float>(s.insets.bottom), 0}).y;
        EXPECT_GE(swap.transform().position().y - reach, bandTop - 1e-4f);
        engine::Vec3 a = swap.transform().position(), w = Find("Launcher/boxSecond").transform().position();
        EXPECT_GE(std::hypot(a.x - w.x, a.y - w.y), 0.54f - 1e-4f);
        // The top border closes the board from wall to wall.
        GameObject& top = Find("-Meshes/TopBorder");
        EXPECT_GE(top.GetComponent<engine::BoxCollider2D>()->size().x * top.transform().lossyScale().x,
                  2 * edge);
    }
}

TEST_F(ScreenFitTest, AResizedWindowRefitsTheInterfaceAndTheGround) {
    StartLevel(1);
    Frame();
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        Use(s);
        Frame();
        ExpectInterfaceFits(s, "Canvas/TopBar");
        engine::Camera* cam = engine::Camera::main();
        float halfW = cam->orthographicSize * static_cast<float>(s.w) / static_cast<float>(s.h);
        // The ground spans the view's width and reaches below its bottom edge, also where the
        // camera has opened its height to keep the board in view; on a phone by itself, in a
        // landscape window with its mirrored copies on either side.
        engine::Transform& ground = Find("Ground").transform();
        float gs = ground.localScale().x, gx = ground.localPosition().x, gy = ground.localPosition().y;
        float reach = (s.h > s.w ? 1 : 5) * 6.7f * gs;
        EXPECT_LE(gx - reach, -halfW);
        EXPECT_GE(gx + reach, halfW);
        EXPECT_LE(gy - 6.8f * gs, -cam->orthographicSize);
        // The backdrop covers the view's height at every shape and, with a copy on each side,
        // its width; it is not blown up to a wide view's width.
        auto* bg = Find("Background").GetComponent<engine::SpriteRenderer>();
        float viewH = 2 * cam->orthographicSize;
        float viewW = viewH * static_cast<float>(s.w) / static_cast<float>(s.h);
        float bgW = bg->SpriteSize().x * bg->transform().lossyScale().x;
        EXPECT_GE(3 * bgW, viewW - 1e-3);
        EXPECT_GE(bg->SpriteSize().y * bg->transform().lossyScale().y, viewH - 1e-3);
        if (s.w > s.h) {
            EXPECT_LT(bgW, viewW);
        }
    }
}

TEST_F(ScreenFitTest, TheMapKeepsItsWidthOnEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        Use(s);
        StartMap();
        engine::Camera* cam = engine::Camera::main();
        EXPECT_NEAR(cam->orthographicSize, 2.809f * s.aspect, 1e-4);
        ExpectInterfaceFits(s, "Canvas/TopBar");
        // The daily button hangs under the top bar's lives wherever the bar goes.
        float k = Find("Canvas").GetComponent<engine::Canvas>()->scaleFactor();
        EXPECT_NEAR(
            Find("Canvas/DailyReward/DailyButton").GetComponent<engine::RectTransform>()->anchoredPosition.y,
            -230 - (s.insets.top + s.insets.bottom) / k, 1e-3);
    }
    // And again as the window changes shape, without a new load.
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::string("resized to ") + s.name);
        Use(s);
        Frame();
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, 2.809f * s.aspect, 1e-4);
        ExpectInterfaceFits(s, "Canvas/TopBar");
    }
}

TEST_F(ScreenFitTest, TheMapZoomIsTheMapsOnly) {
    StartLevel(1);
    engine::Camera* cam = engine::Camera::main();
    float before = cam->orthographicSize;
    cam->gameObject().AddComponent<CameraSize>();
    engine::Screen::Set(1125, 2436, 420);
    Frame();
    // The game's own fit answers to the resize; the map's zoom does not.
    EXPECT_NE(cam->orthographicSize, 3.98f * 2.17f);
    EXPECT_GE(cam->orthographicSize, before);
}

TEST_F(ScreenFitTest, TheBackdropFollowsTheLevelInTwentiesOfFour) {
    struct Case {
        int level, index;
    };
    for (Case c : {Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{10, 1}, Case{11, 2}, Case{15, 2}, Case{16, 3},
                   Case{20, 3}, Case{21, 0}, Case{40, 3}, Case{41, 0}, Case{0, 0}}) {
        EXPECT_EQ(BackGroundChange::IndexFor(c.level), c.index) << "level " << c.level;
    }
    const char* expected[] = {"bg_shallows", "bg_reef", "bg_kelp", "bg_deep", "bg_shallows"};
    int levels[] = {3, 8, 13, 20, 21};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(levels[i]);
        Restart(levels[i]);
        Frame();
        EXPECT_EQ(Find("Background").GetComponent<engine::SpriteRenderer>()->sprite, expected[i]);
        // The copies beside it, which a wide view shows, show the same water.
        EXPECT_EQ(Find("Background/Left").GetComponent<engine::SpriteRenderer>()->sprite, expected[i]);
        EXPECT_EQ(Find("Background/Right").GetComponent<engine::SpriteRenderer>()->sprite, expected[i]);
    }
}

TEST_F(ScreenFitTest, TheScoreBarsTipRidesTheFillAndHidesNearItsEnds) {
    StartLevel(1);
    auto* fill = Find("Canvas/TopBar/ScoreBar/Fill").GetComponent<engine::Image>();
    GameObject& tip = Find("Canvas/TopBar/ScoreBar/Tip");
    float width = fill->gameObject().GetComponent<engine::RectTransform>()->size().x;
    struct Case {
        float fill;
        bool shown;
    };
    for (Case c : {Case{0, false}, Case{0.1f, false}, Case{0.11f, true}, Case{0.5f, true}, Case{0.9f, false},
                   Case{1, false}}) {
        SCOPED_TRACE(c.fill);
        // The bar fills with the score towards three stars.
        mainscript::SetScore(static_cast<int>(std::lround(c.fill * static_cast<float>(LevelData::star3))));
        Frame();
        float f = fill->fillAmount;
        EXPECT_EQ(tip.GetComponent<engine::Image>()->enabled(), c.shown);
        EXPECT_NEAR(tip.GetComponent<engine::RectTransform>()->anchoredPosition.x, 4 + width * f, 1e-3);
    }
}

TEST_F(ScreenFitTest, OnATabletAnOpenWindowCoversTheSidesAndHidesThePauseButton) {
    Use(kShapes[4]);
    StartLevel(1);
    Wait(1);
    for (const char* w :
         {"MenuPause", "MenuPreGameOver", "MenuGameOver", "MenuComplete", "LiveShop", "GemsShop"}) {
        SCOPED_TRACE(w);
        Ui(w)->SetActive(true);
        Wait(0.4f);
        // Only the window's own buttons take a press: the pause button is behind it.
        std::string prefix = std::string("Canvas/") + w + "/";
        for (const std::string& b : InterfaceProbe::ReachableButtons())
            EXPECT_EQ(b.rfind(prefix, 0), 0u) << b;
        // Beside the interface's column, over the board, a press meets the window's cover.
        engine::Input::QueuePointerDown(3, 512);
        Frame();
        EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
        engine::Input::QueuePointerUp(3, 512);
        Frame();
        Ui(w)->SetActive(false);
        Frame();
    }
}

// A bare canvas with one element, for the safe-area rule's own cases.
class SafeHelperTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
    engine::RectTransform* Element(bool tall, bool wide, float ratio, float add, bool bottom = false) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* e = GameObject::Create("Element", canvas);
        auto* rt = e->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {10, -20};
        auto* h = e->AddComponent<ScreenSafeHelper>();
        h->tallScreen = tall;
        h->wideScreen = wide;
        h->bottomScreen = bottom;
        h->ratio = ratio;
        h->addDistanceAndroid = add;
        Frame();
        return rt;
    }
};

TEST_F(SafeHelperTest, TheShiftIsTheMissingSafeSizeOverTheRatio) {
    engine::Screen::Set(1000, 2000, 420);
    engine::Screen::SetSafeArea({50, 100, 900, 1800});
    struct Case {
        const char* name;
        bool tall, wide;
        float ratio, add;
        engine::Vec2 expected;
        bool bottom = false;
    };
    for (Case c : {Case{"tall", true, false, 2, 0, {10, -120}}, Case{"wide", false, true, 2, 0, {-40, -20}},
                   // Both set: the wide result, from the starting place, wins.
                   Case{"both", true, true, 2, 0, {-40, -20}},
                   Case{"ratio less the addition", true, false, 3, 1, {10, -120}},
                   // A divisor of zero or less counts as 1.
                   Case{"ratio equal to the addition", true, false, 0.5f, 0.5f, {10, -220}},
                   Case{"negative divisor", false, true, 1, 4, {-90, -20}},
                   // Up by the bottom band alone (100 pixels here), for the buttons above a home bar.
                   Case{"bottom", false, false, 2, 0, {10, 30}, true},
                   Case{"neither", false, false, 2, 0, {10, -20}}}) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* rt = Element(c.tall, c.wide, c.ratio, c.add, c.bottom);
        EXPECT_NEAR(rt->anchoredPosition.x, c.expected.x, 1e-4);
        EXPECT_NEAR(rt->anchoredPosition.y, c.expected.y, 1e-4);
    }
}

TEST_F(SafeHelperTest, ASpriteFollowerCopiesTheSpriteEveryFrame) {
    GameObject* a = GameObject::Create("Ball");
    auto* own = a->AddComponent<engine::SpriteRenderer>();
    own->sprite = "ball_red";
    GameObject* b = GameObject::Create("Shadow");
    auto* shadow = b->AddComponent<engine::SpriteRenderer>();
    auto* follower = a->AddComponent<SpriteFollower>();
    follower->follower = shadow;
    Frame();
    EXPECT_EQ(shadow->sprite, "ball_red");
    own->sprite = "ball_blue";
    Frame();
    EXPECT_EQ(shadow->sprite, "ball_blue");
    // A follower whose target is gone does nothing.
    engine::Destroy(b);
    Frame();
    own->sprite = "ball_green";
    Frame();
}

}  // namespace
