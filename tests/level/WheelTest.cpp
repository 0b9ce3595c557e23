// Wheel levels: the push a landing gives the wheel and how it eases into it, the centre ball as
// the one anchor, the cleared wheel sending the centre ball off, and whole levels through the
// runner.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "level/LockLevelRounded.h"
#include "level/ObjectNames.h"
#include "play/GamePlay.h"
#include "support/PopSceneTest.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr int kRed = 3;

class WheelTest : public gametest::PopSceneTest {
protected:
    using Quat = engine::Quat;
    LockLevelRounded& Wheel() { return *LockLevelRounded::Instance; }
    Vec3 Pivot() { return Wheel().transform().position(); }
    // Frames until the wheel has come to rest (or `seconds` have passed).
    void WaitWheel(float seconds = 12) {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            if (Quat::Dot(Wheel().transform().rotation(), Wheel().newRot) > 0.999999f) return;
            Frame();
        }
    }
    static mainscript& Controller() { return *mainscript::Instance; }
};

TEST_F(WheelTest, AWheelLevelStartsWithAStillWheelUnderTheBoard) {
    StartLevelFile(FixtureLevel("wheel"));
    GameObject* meshes = GameObject::Find(ObjectName::Meshes);
    ASSERT_TRUE(LockLevelRounded::Instance);
    EXPECT_EQ(&Wheel().gameObject(), meshes);
    EXPECT_NEAR(Wheel().Turned(), 0, 1e-4f);
    // The picture hangs under the board, on the centre ball, behind the balls.
    engine::Transform* picture = meshes->transform().Find(ObjectName::Wheel);
    ASSERT_NE(picture, nullptr);
    GameObject* centre = GameObject::FindWithTag("centerball");
    EXPECT_LT(Vec3::Distance(picture->position(), centre->transform().position()), 1e-3f);
    // Vertical levels have none.
    Restart("water");
    EXPECT_FALSE(LockLevelRounded::Instance);
}

// With the launcher straight below the pivot: pushes below the middle turn the wheel away from
// the side they land on, one straight above turns it the full 45 degrees clockwise.
TEST_F(WheelTest, APushTurnsTheWheelAwayFromTheLauncherByAQuarterOfTheAngle) {
    struct Case {
        const char* what;
        float dx, dy;  // the landing ball from the pivot
        float turn;    // degrees, clockwise positive
    };
    const float belowSide = std::acos(3.f / std::sqrt(34.f)) / Quat::kDeg2Rad / 4;  // u (1,-4), v (-1,-1)
    const std::vector<Case> cases = {
        {"straight below", 0, -1, 0},
        {"below and left", -1, -1, belowSide},
        {"below and right", 1, -1, -belowSide},
        {"straight above", 0, 1, 45},
        {"on the pivot", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("wheel");
        GameObject* box = GameObject::Find(ObjectName::BoxCatapult);
        box->transform().SetPosition({Pivot().x, Pivot().y - 5, 0});
        Vec3 at = Pivot() + Vec3{c.dx, c.dy, 0};
        Wheel().Rotate({0, 0, 0}, at);
        EXPECT_NEAR(Wheel().angle, c.turn, 1e-3f);
        // It eases in: a share of the way each frame, never past the push.
        Frame();
        EXPECT_NEAR(Wheel().Turned(), c.turn / 60, 0.05f);
        WaitWheel();
        EXPECT_NEAR(Wheel().Turned(), c.turn, 0.2f);
    }
}

TEST_F(WheelTest, NoPushTurnsTheWheelMoreThan45Degrees) {
    StartLevelFile(FixtureLevel("wheel"));
    GameObject* box = GameObject::Find(ObjectName::BoxCatapult);
    float most = 0;
    for (Vec3 launcher : {box->transform().position(), Vec3{2, -3, 0}, Vec3{-2.5f, 4, 0}}) {
        box->transform().SetPosition(launcher);
        for (int i = 0; i < 72; ++i) {
            float a = static_cast<float>(i) * 5 * Quat::kDeg2Rad;
            for (float r : {0.2f, 1.f, 3.f}) {
                Wheel().Rotate({}, Pivot() + Vec3{r * std::cos(a), r * std::sin(a), 0});
                EXPECT_LE(std::abs(Wheel().angle), LockLevelRounded::kMaxTurn + 1e-4f);
                most = std::max(most, std::abs(Wheel().angle));
            }
        }
    }
    EXPECT_GT(most, 44.f);
}

// A second push before the wheel has arrived starts from where it is, not from where it was
// going.
TEST_F(WheelTest, APushWhileTurningStartsFromWhereTheWheelIs) {
    StartLevelFile(FixtureLevel("wheel"));
    GameObject* box = GameObject::Find(ObjectName::BoxCatapult);
    box->transform().SetPosition({Pivot().x, Pivot().y - 5, 0});
    Wheel().Rotate({}, Pivot() + Vec3{0, 1, 0});  // 45 clockwise
    driver.Wait(1);
    float midway = Wheel().Turned();
    EXPECT_GT(midway, 10.f);
    EXPECT_LT(midway, 40.f);
    Wheel().Rotate({}, Pivot() + Vec3{0, 1, 0});
    WaitWheel();
    EXPECT_NEAR(Wheel().Turned(), midway + 45, 0.3f);
    // Landed back to back, both pushes count in full.
    Restart("wheel");
    box = GameObject::Find(ObjectName::BoxCatapult);
    box->transform().SetPosition({Pivot().x, Pivot().y - 5, 0});
    Wheel().Rotate({}, Pivot() + Vec3{-1, -1, 0});
    WaitWheel();
    float first = Wheel().Turned();
    Wheel().Rotate({}, Pivot() + Vec3{-1, -1, 0});
    WaitWheel();
    EXPECT_NEAR(Wheel().Turned(), 2 * first, 0.4f);
}

// A real shot into the wheel turns it, and the balls turn with their slots.
TEST_F(WheelTest, AShotTurnsTheWheelWithItsBallsOnTheirSlots) {
    StartLevelFile(FixtureLevel("wheel"));
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.Shoot(-12));
    ASSERT_TRUE(driver.Settle(6));
    EXPECT_NE(Wheel().angle, 0);
    WaitWheel();
    EXPECT_NEAR(Wheel().Turned(), Wheel().angle, 0.3f);
    driver.WaitWobble();
    std::ostringstream faults;
    for (const std::string& f : SceneDriver::BoardFaults()) faults << "\n  " << f;
    EXPECT_EQ(faults.str(), "");
}

// Neighbour lists taken while balls are off their slots for a moment (pushed aside by the wave
// after a landing, or a shot still on its way onto its slot when a pop looks around) are made
// whole again once the balls are back: every two balls in neighbouring slots list each other.
TEST_F(WheelTest, ListsTakenWhileBallsAreOffTheirSlotsAreMadeWholeAgain) {
    constexpr float kBoost = 1000;  // a step that turns the launch ball into a thunder ball
    struct Case {
        int level, seed;
        std::vector<float> steps;
    };
    for (const Case& c : {Case{12, 11, {-58.1f}}, Case{16, 13, {13.f, -46.3f, -37.3f, kBoost, -13.3f}}}) {
        SCOPED_TRACE(c.level);
        engine::Random::Seed(static_cast<uint64_t>(c.seed));
        StartLevel(c.level);
        for (float step : c.steps) {
            if (step == kBoost) {
                ASSERT_TRUE(driver.Boost(BoostType::ThunderHBallBoost));
                continue;
            }
            ASSERT_TRUE(driver.Shoot(step));
            ASSERT_TRUE(driver.Settle(6));
        }
        driver.WaitWobble();
        EXPECT_GT(mainscript::score, 0);
        std::ostringstream faults;
        for (const std::string& f : SceneDriver::BoardFaults()) faults << "\n  " << f;
        EXPECT_EQ(faults.str(), "");
    }
}

// Only what still touches the centre ball, through other balls, stays on a wheel: the top rows
// hold nothing.
TEST_F(WheelTest, OnlyTheCentreBallHoldsTheWheel) {
    StartLevelFile(FixtureLevel("wheel_anchor"));
    driver.Wait(0.5f);  // the centre ball registers as the anchor
    // Map rows sit six slot rows lower.
    Ref<GameObject> green = At(8, 4), blue = At(10, 6), centre = At(10, 5);
    std::vector<Ref<GameObject>> loose = {At(6, 4), At(6, 5)};
    ASSERT_TRUE(green && blue && centre && loose[0] && loose[1]);
    EXPECT_EQ(centre->tag, "centerball");
    for (auto& o : loose) EXPECT_FALSE(o->GetComponent<ball>()->isTarget);
    Land(10, 4, kRed);  // pops the two reds with it
    driver.Wait(1.5f);
    EXPECT_TRUE(Falling(green));
    for (auto& o : loose) EXPECT_TRUE(!o || Falling(o));
    EXPECT_TRUE(Standing(blue, 10, 6));
    EXPECT_TRUE(Standing(centre, 10, 5));
    EXPECT_EQ(GamePlay::Status(), GameState::Playing);
    EXPECT_EQ(Controller().TargetCounter, 0);
}

// Once nothing touches the centre ball it counts as the level's target, the level is won, and
// the centre ball flies up and to the right and is gone.
TEST_F(WheelTest, ClearingTheWheelWinsAndSendsTheCentreBallAway) {
    StartLevelFile(FixtureLevel("wheel_ring"));
    driver.Wait(0.5f);
    Ref<GameObject> centre = At(10, 5);
    ASSERT_TRUE(centre);
    Vec3 start = centre->transform().position();
    Land(11, 6, kRed);
    float highest = start.y, rightmost = start.x;
    bool won = false;
    for (int i = 0; i < 240 && centre; ++i) {
        Frame();
        won = won || GamePlay::Status() == GameState::Win;
        highest = std::max(highest, centre ? centre->transform().position().y : highest);
        rightmost = std::max(rightmost, centre ? centre->transform().position().x : rightmost);
    }
    EXPECT_FALSE(centre);
    EXPECT_GT(highest, start.y + 1);
    EXPECT_GT(rightmost, start.x + 0.5f);
    driver.Wait(1);
    EXPECT_EQ(Controller().TargetCounter, 1);
    EXPECT_EQ(GamePlay::Status(), GameState::Win);
}

class WheelRunTest : public enginetest::EngineTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("hexpop-wheel-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Runs `script` on `level` and returns its state lines.
    std::vector<nlohmann::ordered_json> Run(const std::string& level, const std::string& script,
                                            const std::string& seed) {
        std::filesystem::path p = dir / "script.txt";
        std::ofstream(p) << script;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = hexpop::App::Run({"run", "--level", level, "--script", p.string(), "--seed", seed,
                                       "--data", HEXPOP_SOURCE_DATA_DIR});
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << err;
        std::vector<nlohmann::ordered_json> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(nlohmann::ordered_json::parse(l));
        return lines;
    }
};

TEST_F(WheelRunTest, TheStateLineGivesTheWheelsTurnAndNullWithoutAWheel) {
    std::string fixtures = std::string(HEXPOP_SOURCE_DIR) + "/tests/data/levels/";
    // The run ends with a state line of its own.
    auto wheel = Run(fixtures + "wheel.txt", "state\nshoot -12\nsettle\nwait 8\n", "3");
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0]["angle"], 0);
    ASSERT_TRUE(wheel[1]["angle"].is_number());
    EXPECT_GT(std::abs(wheel[1]["angle"].get<float>()), 1);
    auto flat = Run(fixtures + "water.txt", "", "3");
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_TRUE(flat[0]["angle"].is_null());
}

// The first wheel level played to its end both ways with the seed 100: two shots a little to
// the right of straight up clear the wheel; straight up every time, its 20 moves run out first.
TEST_F(WheelRunTest, TheFirstWheelLevelIsWonAndLostThroughTheRunner) {
    auto won = Run("12", "shoot -5\nsettle\nshoot -5\nsettle\nwait 3\n", "100");
    ASSERT_FALSE(won.empty());
    EXPECT_EQ(won.back()["GameStatus"], "Win") << won.back().dump();
    EXPECT_EQ(won.back()["TargetCounter"], 1);
    // The centre ball has left the board.
    for (auto& cell : won.back()["board"]) EXPECT_NE(cell[2], "centerball");

    std::string lose;
    for (int i = 0; i < 20; ++i) lose += "shoot 0\nsettle\n";
    lose += "wait 3\n";
    auto lost = Run("12", lose, "100");
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost.back()["GameStatus"], "GameOver") << lost.back().dump();
    EXPECT_EQ(lost.back()["TargetCounter"], 0);
    EXPECT_EQ(lost.back()["limitAmountDisplay"], 0);
}

}  // namespace
