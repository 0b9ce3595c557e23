// A window resized mid-level keeps the board, its walls and the launcher on screen, and the
// interface beside the play area.
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shooter/ColliderToTheSide.h"
#include "support/GameSceneTest.h"

namespace {

using engine::GameObject;

class CameraFitTest : public gametest::GameSceneTest {
protected:
    // True when the world point shows inside the screen.
    static bool OnScreen(engine::Vec3 world) {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return s.x >= 0 && s.x <= static_cast<float>(engine::Screen::width()) && s.y >= 0 &&
               s.y <= static_cast<float>(engine::Screen::height());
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

}  // namespace
