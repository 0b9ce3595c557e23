#pragma once
// Fixture for the player's journey: the real map and game scenes on a temporary store, the
// device clock pinned, and a restart that ends the run as a quit does and starts it again.
#include "level/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Clock.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "progress/AutoOpenWindowPlay.h"
#include "progress/InitScript.h"
#include "support/PlaySceneTest.h"

namespace gametest {

class MapSceneTest : public PlaySceneTest {
protected:
    // Where the device clock starts (a function: a static would be made before the calendar's own).
    static engine::DateTime Start() { return {2026, 12, 22, 20, 45, 3}; }

    void SetUp() override {
        PlaySceneTest::SetUp();
        engine::Clock::Set(Start());
        engine::LevelMap::ResetShared();
        InitScript::ForgetRun();
    }
    void TearDown() override {
        PlaySceneTest::TearDown();
        engine::LevelMap::ResetShared();
        InitScript::ForgetRun();
        engine::Clock::UseSystem();
    }

    // The map opens the play window for the marker's level as soon as it arrives there; tests
    // about something else can keep it shut.
    enum class PlayWindow { OpensByItself, StaysShut };
    void StartMap(PlayWindow play = PlayWindow::OpensByItself) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("map")) << engine::SceneManager::LastError();
        if (play == PlayWindow::StaysShut) AutoOpenWindowPlay::instance->PreventAutoOpen();
        Frame();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    // Frames until `scene` is the running one (a load through the loader takes a few).
    bool WaitForScene(const std::string& scene, float seconds = 3) {
        return WaitFor([&] { return Scene() == scene && (scene != "game" || mainscript::Instance); },
                       seconds);
    }
    // The app quits (paused, saved, everything unloaded) and starts again on the same store.
    void Relaunch() {
        engine::FrameLoop::ApplicationPause(true);
        engine::PlayerPrefs::Save();
        engine::FrameLoop::Reset();
        engine::PlayerPrefs::Close();
        InitScript::ForgetRun();
        engine::LevelMap::markerLevel = 0;
        engine::PlayerPrefs::Open(prefsDir);
    }
    static engine::LevelMap& Map() { return *engine::LevelMap::instance; }
};

}  // namespace gametest
