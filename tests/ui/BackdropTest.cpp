// A wide window's water is the backdrop and its mirrored copies side by side: where they meet
// nothing of what lies behind them may show, at any window size.
#include <cmath>
#include <memory>

#include "level/BallMeshRegister.h"
#include "level/MeshRegister.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "support/GameSceneTest.h"

namespace {

using engine::GameObject;

class BackdropTest : public gametest::GameSceneTest {
protected:
    std::unique_ptr<engine::OffscreenTarget> target;

    void TearDown() override {
        target.reset();
        GameSceneTest::TearDown();
    }
    // How far a pixel leans to magenta, the colour the camera clears to here: the water's
    // blues and the light rays' pale yellow barely move it.
    int Magenta(int x, int y) const {
        engine::OffscreenTarget::Pixel p = target->PixelAt(x, y);
        return (p.r + p.b) / 2 - p.g;
    }
};

TEST_F(BackdropTest, WhereTheMirroredCopiesMeetTheMiddleNothingShowsThrough) {
    struct Size {
        int w, h;
    };
    // Levels 1 and 16: the sunlit backdrop with its rays and the night one.
    for (int level : {1, 16}) {
        for (Size s : {Size{1366, 768}, Size{1280, 720}, Size{2000, 800}, Size{1000, 700}}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", " + std::to_string(s.w) + "x" +
                         std::to_string(s.h));
            target = std::make_unique<engine::OffscreenTarget>(s.w, s.h);
            ASSERT_TRUE(target->ok()) << target->error();
            if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
            if (BallMeshRegister* f = BallMeshRegister::instance.Get()) f->Reset();
            engine::PlayerPrefs::SetInt("OpenLevel", level);
            StartLevelFile(FixtureLevel("empty"));
            engine::Camera::main()->backgroundColor = engine::Color::FromRGBA8(255, 0, 255);
            Frame(2);
            GameObject* bg = GameObject::Find("Background");
            ASSERT_NE(bg, nullptr);
            auto* sr = bg->GetComponent<engine::SpriteRenderer>();
            engine::Camera* cam = engine::Camera::main();
            float half = sr->SpriteSize().x * bg->transform().localScale().x / 2;
            for (float edge : {-half, half}) {
                int x = static_cast<int>(std::lround(cam->WorldToScreenPoint({edge, 0, 0}).x));
                // The water above the board's balls and below the top bar.
                int worst = 0, at = 0;
                for (int y = s.h * 6 / 10; y < s.h * 9 / 10; y += 2) {
                    int around = (Magenta(x - 6, y) + Magenta(x + 6, y)) / 2;
                    for (int dx = -3; dx <= 3; ++dx) {
                        int d = Magenta(x + dx, y) - around;
                        if (d > worst) {
                            worst = d;
                            at = y;
                        }
                    }
                }
                EXPECT_LT(worst, 6) << "at x " << x << ", y " << at;
            }
        }
    }
}

}  // namespace
