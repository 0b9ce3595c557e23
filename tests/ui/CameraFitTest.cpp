// A window resized mid-level keeps the board, its walls and the launcher on screen, and the
// interface beside the play area; a window wider than a tablet starts with a tablet's board.
#include "creatures/Pot.h"
#include "level/BallMeshRegister.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "shooter/ColliderToTheSide.h"
#include "support/ShotSceneTest.h"

namespace {

using engine::GameObject;

class CameraFitTest : public gametest::ShotSceneTest {
protected:
    // True when the world point shows inside the screen.
    static bool OnScreen(engine::Vec3 world) {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return s.x >= 0 && s.x <= static_cast<float>(engine::Screen::width()) && s.y >= 0 &&
               s.y <= static_cast<float>(engine::Screen::height());
    }

    struct Start {
        float slot, ballScale, cameraSize;
        engine::Vec3 firstSlot, lastSlot;
        std::string landed;
        float labelScale = 0;
        engine::Vec2 labelOffPot;
    };
    // Starts the stones fixture on a screen of that size, then one shot.
    Start StartAt(int w, int h) {
        engine::Screen::Set(w, h, 96);
        if (BallMeshRegister* f = BallMeshRegister::instance.Get()) f->Reset();
        Restart("stones");
        // The board glides into place after a second.
        driver.Wait(3);
        Start s{Builder().box_width,
                BallMeshRegister::instance->scaleBall,
                engine::Camera::main()->orthographicSize,
                Slot(0, 0)->transform().position(),
                Slot(0, 10)->transform().position(),
                "",
                0,
                {}};
        // The middle pot's number rides on the pot at the tablet's size.
        GameObject *pot = nullptr, *label = nullptr;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            if (Pot* p = o->GetComponent<Pot>(); p && p->score == 100 && p->label) {
                pot = o;
                label = &p->label->gameObject();
            }
        }
        EXPECT_TRUE(pot && label);
        if (auto at = label ? engine::UILayout::PlacementOf(*label) : std::nullopt; at && pot) {
            engine::Rect r = at->ScreenBounds();
            engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(pot->transform().position());
            s.labelScale = at->scaleFactor;
            s.labelOffPot = engine::Vec2{r.x + r.width / 2, r.y + r.height / 2} - p.xy();
        }
        EXPECT_TRUE(driver.Shoot(12));
        EXPECT_TRUE(driver.Settle());
        // A landed shot joins the end of the board's list.
        auto& balls = Builder().CreatedBalls;
        s.landed =
            balls.size() > 11 && balls.back() ? SlotOf(&balls.back()->gameObject()) : "no shot on the board";
        driver.WaitWobble();
        EXPECT_EQ(SceneDriver::BoardFaults(), std::vector<std::string>{});
        return s;
    }
};

TEST_F(CameraFitTest, AResizeMidLevelKeepsTheColumnsAndWallsInView) {
    StartLevel(1);
    Frame(30);
    struct Shape {
        int w, h;
    };
    for (Shape s : {Shape{443, 960}, Shape{1080, 2400}, Shape{700, 500}, Shape{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Screen::Set(s.w, s.h, 420);
        Frame();
        for (int c : {0, 10}) {
            GameObject* slot = Builder().GetSquare(0, c);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(OnScreen(slot->transform().position())) << "column " << c;
        }
        int walls = 0;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            if (!o->GetComponent<ColliderToTheSide>()) continue;
            ++walls;
            // The wall's inner face, where balls bounce.
            engine::Vec3 face = o->transform().position();
            face.x = o->GetComponent<ColliderToTheSide>()->factor *
                     (Builder().box_width * 0.25f + Builder().map_width * 0.5f);
            EXPECT_TRUE(OnScreen(face)) << o->name;
        }
        EXPECT_EQ(walls, 2);
        // The launcher's balls stay in view too.
        EXPECT_TRUE(OnScreen({0.63f, -3.23f, 0}));
    }
}

TEST_F(CameraFitTest, OnAWideScreenTheInterfaceIsAColumnBesideTheBoard) {
    StartLevel(1);
    GameObject* canvasObject = GameObject::Find("Canvas");
    ASSERT_NE(canvasObject, nullptr);
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    engine::Screen::Set(700, 500, 96);
    Frame();
    engine::Canvas::Area a = canvas->ScreenArea();
    EXPECT_NEAR(a.width, 500 * 0.5625f, 0.5f);
    EXPECT_NEAR(a.x, (700 - a.width) / 2, 0.5f);
    // On a phone shape it is the whole screen.
    engine::Screen::Set(443, 960, 420);
    Frame();
    a = canvas->ScreenArea();
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.width, 443);
}

TEST_F(CameraFitTest, AStartWiderThanATabletGetsTheTabletsBoardCentredAndShotsLandInTheirSlots) {
    const Start tablet = StartAt(810, 1080);
    // Landscape, square, and just wider than the tablet.
    for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1080}, {820, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Start s = StartAt(w, h);
        EXPECT_FLOAT_EQ(s.slot, tablet.slot);
        EXPECT_FLOAT_EQ(s.ballScale, tablet.ballScale);
        EXPECT_FLOAT_EQ(s.cameraSize, tablet.cameraSize);
        EXPECT_NEAR(engine::Vec3::Distance(s.firstSlot, tablet.firstSlot), 0, 1e-4f);
        EXPECT_NEAR(engine::Vec3::Distance(s.lastSlot, tablet.lastSlot), 0, 1e-4f);
        EXPECT_EQ(s.landed, tablet.landed);
        EXPECT_FLOAT_EQ(s.labelScale, tablet.labelScale);
        EXPECT_NEAR(engine::Vec2::Distance(s.labelOffPot, tablet.labelOffPot), 0, 0.5f);
        // Centred: an even row's middle is a quarter slot left of the screen's.
        engine::Camera* cam = engine::Camera::main();
        float mid = (cam->WorldToScreenPoint(s.firstSlot).x + cam->WorldToScreenPoint(s.lastSlot).x) / 2;
        float quarter = s.slot / 4 * static_cast<float>(h) / (2 * s.cameraSize);
        EXPECT_NEAR(mid, static_cast<float>(w) / 2 - quarter, 0.5f);
    }
    EXPECT_NE(tablet.landed, "no shot on the board");
    EXPECT_GT(tablet.labelScale, 0);
}

TEST_F(CameraFitTest, AStartNarrowerThanAnyPhoneGetsTheNarrowestPhonesBoardAndShowsItWhole) {
    const Start phone = StartAt(900, 2100);
    Start s = StartAt(600, 2100);
    EXPECT_FLOAT_EQ(s.slot, phone.slot);
    EXPECT_FLOAT_EQ(s.ballScale, phone.ballScale);
    EXPECT_NEAR(engine::Vec3::Distance(s.firstSlot, phone.firstSlot), 0, 1e-4f);
    EXPECT_EQ(s.landed, phone.landed);
    // The camera opens its height until the board's width fits.
    EXPECT_NEAR(s.cameraSize, phone.cameraSize * 900 / 600, 1e-3f);
    for (engine::Vec3 p : {s.firstSlot, s.lastSlot, engine::Vec3{0.63f, -3.23f, 0}}) EXPECT_TRUE(OnScreen(p));
    GameObject* thrower = GameObject::Find("Thrower");
    ASSERT_NE(thrower, nullptr);
    EXPECT_TRUE(OnScreen(thrower->transform().position()));
}

}  // namespace
