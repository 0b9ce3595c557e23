#pragma once
// Fixture for tests of the game scene: the real scene and templates, a phone-sized screen
// (1080 × 1920), a seeded random source, a temporary preferences folder, frames of 1/60 s.
#include <filesystem>
#include <string>

#include "level/LevelData.h"
#include "level/creatorBall.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/store/PlayerPrefs.h"
#include "play/LevelCounter.h"
#include "support/EngineTest.h"

namespace gametest {

class GameSceneTest : public enginetest::EngineTest {
protected:
    std::filesystem::path prefsDir;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSafeInsets({});
        engine::Screen::Set(1080, 1920, 420);
        engine::Random::Seed(7);
        LevelData::ResetForTests();
        // What outlives a scene in a run of the game: where the map's marker stood, the game scenes counted.
        engine::LevelMap::ResetShared();
        LevelCounter::levelsCounted = 0;
        prefsDir = std::filesystem::temp_directory_path() /
                   ("hexpop-prefs-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(prefsDir);
        engine::SceneManager::SetLoadInBackground(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SceneManager::SetLoadInBackground(true);
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }

    // A fixture level from tests/data/levels.
    static std::string FixtureLevel(const std::string& name) {
        return std::string(HEXPOP_SOURCE_DIR) + "/tests/data/levels/" + name + ".txt";
    }
    // Starts the game scene on a starter level number or on a level file.
    void StartLevel(int number) {
        engine::PlayerPrefs::SetInt("OpenLevel", number);
        Load({});
    }
    void StartLevelFile(const std::string& path) { Load({.file = path}); }
    void Load(const LevelRequest& request) {
        LevelResult result = request.LoadNow("game");
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_TRUE(result.read);
        Frame();
    }
    static creatorBall& Builder() { return *creatorBall::Instance; }
};

}  // namespace gametest
