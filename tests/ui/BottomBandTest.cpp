// A home bar's band at the bottom of the game scene: the view's bottom edge sits on the safe
// area's, so the sand and everything on it rise with the buttons lifted out of the band, and the
// freed characters land where no button hides them. Shots fly and land as without a band.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "creatures/CharacterFall.h"
#include "level/BallMeshRegister.h"
#include "level/MeshRegister.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "play/mainscript.h"
#include "shooter/LaunchBox.h"
#include "support/GameSceneTest.h"
#include "support/ShotSceneTest.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

struct Shape {
    const char* name;
    int w, h;
    float top, bottom;  // the band, in pixels
};

// Each phone and tablet shape with a notch and home bar of its kind.
const Shape kBanded[] = {
    {"9:16", 540, 960, 24, 20}, {"9:19.5", 540, 1170, 63, 49}, {"9:20", 540, 1200, 63, 49},
    {"3:4", 720, 960, 20, 20},  {"10:16", 600, 960, 20, 20},
};

// What stands on the sand, and the launcher's boxes.
const char* const kOnTheSand[] = {
    "Launcher/Thrower",           "Launcher/Buddy",           "Launcher/Change",
    "Launcher/boxCatapult",       "Launcher/boxSecond",       "Shooter/Cannon",
    "Creatures/Pots/PotLeft",     "Creatures/Pots/PotMiddle", "Creatures/Pots/PotRight",
    "Creatures/Babies/BabyPanda", "Creatures/Ground/Fall1",   "Creatures/Ground/Fall2",
    "Creatures/Ground/Fall3",
};

const char* const kButtons[] = {
    "Canvas/BoostBar/FiveBallsBoost",
    "Canvas/BoostBar/ColorBallBoost",
    "Canvas/BoostBar/BombBallBoost",
    "Canvas/BoostBar/ThunderHBallBoost",
    "Canvas/BoostBar/ThunderVBallBoost",
    "Canvas/MovesPanel",
    "Canvas/PauseButton",
};

void Use(const Shape& s, bool band) {
    engine::Screen::Set(s.w, s.h, 420);
    engine::Screen::SetSafeInsets(
        {.top = band ? s.top : 0, .bottom = band ? s.bottom : 0, .left = 0, .right = 0});
}

Vec3 OnScreen(Vec3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world);
}

GameObject& Find(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

class BottomBandTest : public gametest::GameSceneTest {
protected:
    void TearDown() override {
        engine::Screen::SetSafeInsets({});
        GameSceneTest::TearDown();
    }
    void Restart(int level) {
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevel(level);
        Frame(2);
    }
    // The freed character's screen box standing at `at`, from its ground pose's pictures.
    static engine::Rect StandingBox(CharacterFall& c, Vec2 at) {
        c.transform().SetPosition({at.x, at.y, 0});
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto* r : c.character_anim_ground->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            Vec2 half = r->SpriteSize() * 0.5f;
            Vec3 p = r->transform().position(), s = r->transform().lossyScale();
            // Arms turn: take the larger side either way.
            float e = std::max(std::abs(half.x * s.x), std::abs(half.y * s.y));
            Vec3 a = OnScreen({p.x - e, p.y - e, 0}), b = OnScreen({p.x + e, p.y + e, 0});
            x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, b.x), y1 = std::max(y1, b.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(BottomBandTest, TheSandRisesWithTheButtonsOutOfTheBand) {
    for (const Shape& s : kBanded) {
        SCOPED_TRACE(s.name);
        std::map<std::string, Vec3> without;
        float ballScale = 0, slotWidth = 0;
        for (bool band : {false, true}) {
            SCOPED_TRACE(band ? "band" : "no band");
            Use(s, band);
            Restart(28);
            engine::Camera* cam = engine::Camera::main();
            // The camera stays where the scene put it (its children, the launcher's balls, keep
            // their places); its view's bottom edge is the top of the band.
            EXPECT_EQ(cam->transform().position(), (Vec3{0, 0, -10}));
            EXPECT_NEAR(cam->ScreenToWorldPoint({0, band ? s.bottom : 0, 0}).y, -cam->orthographicSize,
                        1e-4f);
            float lift = band ? s.bottom : 0;
            if (!band) {
                for (const char* o : kOnTheSand) without[o] = OnScreen(Find(o).transform().position());
                without["next ball"] = OnScreen(LaunchBox::Held(LaunchBox::kSecond)->transform().position());
                for (const char* b : kButtons) {
                    engine::Rect r = Find(b).GetComponent<engine::RectTransform>()->GetScreenRect();
                    without[b] = {r.x, r.y, 0};
                }
                ballScale = BallMeshRegister::instance->scaleBall;
                slotWidth = Builder().box_width;
                continue;
            }
            // Buttons and sand rise together: each keeps its place beside the others.
            for (const char* o : kOnTheSand) {
                Vec3 p = OnScreen(Find(o).transform().position());
                // (The baby panda breathes a little.)
                EXPECT_NEAR(p.x, without[o].x, 0.05f) << o;
                EXPECT_NEAR(p.y, without[o].y + lift, 0.05f) << o;
            }
            // The launcher's balls too, children of the camera.
            Vec3 next = OnScreen(LaunchBox::Held(LaunchBox::kSecond)->transform().position());
            EXPECT_NEAR(next.x, without["next ball"].x, 0.01f);
            EXPECT_NEAR(next.y, without["next ball"].y + lift, 0.01f);
            for (const char* b : kButtons) {
                engine::Rect r = Find(b).GetComponent<engine::RectTransform>()->GetScreenRect();
                EXPECT_NEAR(r.y, without[b].y + lift, 0.01f) << b;
            }
            // Balls and slots as without the band.
            EXPECT_FLOAT_EQ(BallMeshRegister::instance->scaleBall, ballScale);
            EXPECT_FLOAT_EQ(Builder().box_width, slotWidth);
        }
    }
}

TEST_F(BottomBandTest, FreedCharactersLandWhereNoButtonHidesThem) {
    for (const Shape& s : kBanded) {
        for (bool band : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (band ? " band" : ""));
            Use(s, band);
            Restart(28);
            mainscript& m = *mainscript::Instance;
            m.CreateCharacterFall({0, 0, 0});
            CharacterFall* c = nullptr;
            for (GameObject* o : engine::Scene::Get().AllObjects())
                if (auto* f = o->GetComponent<CharacterFall>()) c = f;
            ASSERT_NE(c, nullptr);
            float walls = Builder().box_width * 0.25f + Builder().map_width * 0.5f;
            auto* ground = Find("Ground").GetComponent<engine::SpriteRenderer>();
            float sandTop =
                OnScreen(ground->transform().position() +
                         Vec3{0, ground->SpriteSize().y * 0.5f * ground->transform().lossyScale().y, 0})
                    .y;
            float left = OnScreen({-walls, 0, 0}).x, right = OnScreen({walls, 0, 0}).x;
            for (const PointCharacterFall& at : m.pointCharacterFalls) {
                c->transform().SetLocalScale({at.scale.x, at.scale.y, 1});
                Vec3 p = at.point->transform().position();
                // Anywhere the random step puts it, either side of its point.
                for (float dx : {-1.f, 0.f, 1.f}) {
                    SCOPED_TRACE(at.point->name + " " + std::to_string(dx));
                    engine::Rect box = StandingBox(*c, {p.x + dx, p.y});
                    EXPECT_GE(box.x, left);
                    EXPECT_LE(box.x + box.width, right);
                    EXPECT_GE(box.y, band ? s.bottom : 0);
                    for (const char* b : kButtons)
                        EXPECT_FALSE(
                            Overlap(box, Find(b).GetComponent<engine::RectTransform>()->GetScreenRect()))
                            << b;
                    // On the sand: below the ground's top edge.
                    EXPECT_LT(box.y + box.height, sandTop);
                }
            }
        }
    }
}

class BandShotTest : public gametest::ShotSceneTest {
protected:
    void TearDown() override {
        engine::Screen::SetSafeInsets({});
        ShotSceneTest::TearDown();
    }
};

TEST_F(BandShotTest, AShotWithABandFliesAndLandsAsWithout) {
    // The first start of a test finds no landing prediction for its first aims, band or not;
    // the two starts compared both come after one.
    Restart("redblue");
    std::vector<std::string> without;
    for (bool band : {false, true}) {
        SCOPED_TRACE(band ? "band" : "no band");
        Use(kBanded[1], band);
        engine::Random::Seed(7);
        Restart("redblue");
        WaitBoardStill();
        std::vector<std::string> landed;
        // Straight up, to the sides, and off a wall.
        for (float degrees : {0.f, 25.f, -35.f, 60.f}) {
            SCOPED_TRACE(degrees);
            ball* shot = WaitReady();
            ASSERT_NE(shot, nullptr);
            engine::Ref<GameObject> held = &shot->gameObject();
            for (int i = 0; i < 3; ++i) driver.Aim(SceneDriver::ShotPoint(degrees));
            engine::Ref<GameObject> predicted = Builder().targetBall;
            driver.Release();
            ASSERT_TRUE(driver.Settle());
            if (degrees == 0) {
                // Straight up it takes the slot the aim showed.
                ASSERT_TRUE(predicted && held);
                EXPECT_EQ(predicted->GetComponent<Grid>()->busy.Get(), held.Get());
            }
            landed.push_back(held ? SlotOf(held.Get()) : "popped");
        }
        if (!band)
            without = landed;
        else
            EXPECT_EQ(landed, without);
    }
}

}  // namespace
