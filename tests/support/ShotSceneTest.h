#pragma once
// Fixture for tests of aiming, flight and landing: the real game scene driven by the runner's
// SceneDriver, with helpers to read the board and the launcher.
#include <string>

#include "app/SceneDriver.h"
#include "ball/ball.h"
#include "level/Grid.h"
#include "level/MeshRegister.h"
#include "level/creatorBall.h"
#include "platform/core/GameObject.h"
#include "shooter/LaunchBox.h"
#include "support/GameSceneTest.h"

namespace gametest {

class ShotSceneTest : public GameSceneTest {
protected:
    SceneDriver driver;

    // Starts a fixture level again within one test, giving the slots back first as leaving the
    // scene does.
    void Restart(const std::string& fixture) {
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        StartLevelFile(FixtureLevel(fixture));
    }

    Grid* Slot(int r, int c) {
        return Builder().matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
    }
    engine::GameObject* At(int r, int c) { return Slot(r, c)->busy.Get(); }
    engine::Vec2 SlotPos(int r, int c) { return Slot(r, c)->transform().position().xy(); }
    // The ball in the launch box, or nullptr.
    static ball* Launch() {
        engine::GameObject* o = LaunchBox::Held(LaunchBox::kCatapult);
        return o ? o->GetComponent<ball>() : nullptr;
    }
    // Frames until the launch box holds a ball that may be shot.
    ball* WaitReady() {
        for (int i = 0; i < 300 && !SceneDriver::LaunchReady(); ++i) Frame();
        return SceneDriver::LaunchReady() ? Launch() : nullptr;
    }
    // Frames until the board has stopped moving (it may glide into place at the start).
    void WaitBoardStill() {
        engine::GameObject* meshes = engine::GameObject::Find("-Meshes");
        engine::Vec3 last = meshes->transform().position();
        for (int still = 0, i = 0; still < 5 && i < 600; ++i) {
            Frame();
            engine::Vec3 now = meshes->transform().position();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }
    // The slot whose centre is nearest to the world point.
    std::pair<int, int> NearestSlot(engine::Vec2 p) {
        std::pair<int, int> best{0, 0};
        float bestD = 1e9f;
        for (int r = 0; r <= creatorBall::rows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c) {
                float d = engine::Vec2::Distance(SlotPos(r, c), p);
                if (d < bestD) {
                    bestD = d;
                    best = {r, c};
                }
            }
        return best;
    }
    // A board ball of `color` put into slot (r, c), as the level builder makes them.
    engine::GameObject* Place(int r, int c, int color) {
        engine::Vec2 p = SlotPos(r, c);
        engine::GameObject* o = Builder().createBall(p.x, p.y, 0, color, false, r);
        Slot(r, c)->busy = o;
        return o;
    }
    // The slot that holds `o`, as "r,c", or "none".
    std::string SlotOf(const engine::GameObject* o) {
        for (int r = 0; r <= creatorBall::rows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c)
                if (Slot(r, c)->busy.Get() == o) return std::to_string(r) + "," + std::to_string(c);
        return "none";
    }
};

}  // namespace gametest
