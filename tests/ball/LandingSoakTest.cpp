// Shots that used to stick inside the board or drop beside other balls, and a seeded soak of
// random shots that fails on any ball off its slot, two balls overlapping, a neighbour missing
// from a list, or a shot still moving after 6 s.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "platform/core/Scene.h"
#include "play/GamePlay.h"
#include "support/ShotSceneTest.h"

namespace {

using engine::GameObject;

class LandingSoakTest : public gametest::ShotSceneTest {
protected:
    // Starts a starter level (a number) or a fixture (a name) with the random source at `seed`.
    void Start(const std::string& level, uint64_t seed) {
        if (MeshRegister* pool = MeshRegister::instance.Get()) pool->Reset();
        engine::Random::Seed(seed);
        if (std::isdigit(static_cast<unsigned char>(level[0])))
            StartLevel(std::stoi(level));
        else
            StartLevelFile(FixtureLevel(level));
    }
    // Board faults after the board has settled and stopped wobbling, as one text.
    std::string Faults() {
        driver.WaitWobble();
        std::ostringstream out;
        for (const std::string& f : SceneDriver::BoardFaults()) out << "\n  " << f;
        return out.str();
    }
    static int StandingBalls() {
        int n = 0;
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            ball* b = o->GetComponent<ball>();
            if (b && o->activeInHierarchy() && o->layer() == 9 && !b->enabled() && !b->falling &&
                o->name.starts_with("ball"))
                ++n;
        }
        return n;
    }
};

struct Repro {
    const char* what;
    const char* level;
    uint64_t seed;
    float waitFirst;
    std::vector<float> shots;
};

TEST_F(LandingSoakTest, ShotsThatUsedToStickLandInFreeSlots) {
    const std::vector<Repro> cases = {
        {"a bank off the right wall, -54", "7", 5, 3, {-54}},
        {"a bank off the right wall, -55", "7", 5, 3, {-55}},
        {"a bank off the right wall, -56", "7", 5, 3, {-56}},
        {"a bank off the right wall, -58", "7", 5, 3, {-58}},
        {"two shots during the opening glide", "1", 12, 0, {8.2f, 21.3f}},
        {"a fan of shots on stones without waits", "stones", 1, 0, {-60, -40, -20, 0}},
    };
    for (const Repro& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.level, c.seed);
        int before = StandingBalls();
        if (c.waitFirst > 0) driver.Wait(c.waitFirst);
        for (float deg : c.shots) {
            ASSERT_TRUE(driver.Shoot(deg)) << "no ball ready for " << deg;
            ASSERT_TRUE(driver.Settle(6)) << "the shot at " << deg << " is still moving after 6 s";
        }
        EXPECT_EQ(Faults(), "");
        if (std::string(c.level) == "stones") {
            // Nothing pops or falls on stones: every shot ball stands beside another.
            EXPECT_EQ(StandingBalls(), before + static_cast<int>(c.shots.size()));
        }
    }
}

TEST_F(LandingSoakTest, RandomShotsNeverLeaveABallOffItsSlot) {
    int shots = 0;
    for (const char* level : {"1", "3", "7", "stones"}) {
        for (bool waits : {false, true}) {
            for (uint64_t seed = 1; seed <= 3; ++seed) {
                Start(level, seed);
                std::mt19937 rng(static_cast<unsigned>(seed * 31 + (waits ? 7 : 0)));
                std::uniform_real_distribution<float> angle(-64, 64), pause(0, 1.2f);
                for (int i = 0; i < 12 && GamePlay::Status() == GameState::Playing; ++i) {
                    SCOPED_TRACE(std::string("level ") + level + (waits ? " with waits" : "") + ", seed " +
                                 std::to_string(seed) + ", shot " + std::to_string(i + 1));
                    if (waits && rng() % 2 == 0) driver.Wait(pause(rng));
                    float deg = angle(rng);
                    if (!driver.Shoot(deg)) break;  // the level ended meanwhile
                    ++shots;
                    ASSERT_TRUE(driver.Settle(6)) << "the shot at " << deg << " is still moving after 6 s";
                    ASSERT_EQ(Faults(), "") << "after the shot at " << deg;
                }
            }
        }
    }
    EXPECT_GT(shots, 200);
}

}  // namespace
