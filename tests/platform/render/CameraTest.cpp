#include "platform/render/Camera.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteLibrary.h"

namespace rendertest {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vec3;

struct CameraTest : RenderTest {};

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
    struct Case {
        Vec3 camera;
        float size;
        int w, h;
        Vec3 world;
        Vec3 screen;
        engine::Vec2 lensShift{0, 0};
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, 200, 400, {0, 0, 0}, {100, 200, 10}},       // centre of the screen
        {{0, 0, -10}, 5, 200, 400, {1, 2, 0}, {140, 280, 10}},       // 40 pixels a unit
        {{0, 0, -10}, 5, 200, 400, {-2.5f, -5, 0}, {0, 0, 10}},      // bottom-left corner
        {{3, -1, -10}, 2, 1080, 1920, {3, -1, 0}, {540, 960, 10}},   // camera moved
        {{3, -1, -10}, 2, 1080, 1920, {4, 0, 5}, {1020, 1440, 15}},  // z is distance in front
        {{0, 0, -10}, 5, 400, 200, {-10, 0, 0}, {0, 100, 10}},       // landscape: width follows height
        // An off-centre view: the world shows 40 pixels higher, the camera stays put.
        {{0, 0, -10}, 5, 200, 400, {0, -1, 0}, {100, 200, 10}, {0, -1}},
    };
    GameObject* o = GameObject::Create("Camera");
    Camera* cam = o->AddComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "world " << c.world.x << "," << c.world.y << " screen " << c.w << "x" << c.h);
        engine::Screen::Set(c.w, c.h, 100);
        o->transform().SetPosition(c.camera);
        cam->orthographicSize = c.size;
        cam->lensShift = c.lensShift;
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3);
        Vec3 back = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
    }
}

TEST_F(CameraTest, DrawsWhereWorldToScreenPointSays) {
    engine::SpriteLibrary::CreateSolidColor("test_red", {1, 0, 0, 1}, 100, 100);  // one unit square
    AddCamera("#000000");
    Build(R"({"objects": [{"name": "Square", "position": [1, 2, 0],
              "components": [{"type": "SpriteRenderer", "sprite": "test_red"}]}]})");
    Frame();
    Vec3 centre = Camera::main()->WorldToScreenPoint({1, 2, 0});  // (140, 280); 40 pixels wide
    using Px = engine::OffscreenTarget::Pixel;
    EXPECT_EQ(At(140, 280), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(122, 262), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(117, 280), (Px{0, 0, 0, 255}));  // just left of its edge at 120
    EXPECT_EQ(At(140, 303), (Px{0, 0, 0, 255}));  // just above its edge at 300
    EXPECT_FLOAT_EQ(centre.x, 140);
    // An off-centre view draws it where the mapping says, a unit higher.
    Camera::main()->lensShift = {0, -1};
    Frame();
    EXPECT_EQ(At(140, 318), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(140, 297), (Px{0, 0, 0, 255}));  // just below its edge at 300
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);   // drawing offscreen needs no display
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    GameObject* plain = GameObject::Create("Plain");
    Camera* first = plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);

    GameObject* tagged = GameObject::Create("Tagged");
    tagged->tag = "MainCamera";
    Camera* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);

    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rendertest
