#pragma once
// Fixture for tests of level play in the real game scene: small level files written on the fly,
// the developer keys switched on, the state holder and controller at hand, and windows' buttons
// pressed through the pointer where they are drawn.
#include <fstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "support/ShotSceneTest.h"

namespace gametest {

class PlaySceneTest : public ShotSceneTest {
protected:
    void SetUp() override {
        ShotSceneTest::SetUp();
        GamePlay::developerKeys = true;
    }
    void TearDown() override {
        GamePlay::developerKeys = GamePlay::kDebugBuild;
        ShotSceneTest::TearDown();
    }

    struct Level {
        int mode = 0;
        int limit = 20;
        int target = 5;
        int colors = 2;
        int star1 = 10, star2 = 20, star3 = 30;
        // Rows of the map, top first.
        std::string rows = "1 3 1 3 1 3 1 3 1 3 1\n";
    };
    void StartSmall(const Level& l) {
        std::filesystem::path file = prefsDir / "level.txt";
        std::ofstream(file) << "MODE " << l.mode << "\nSIZE 11/70\nLIMIT 0/" << l.limit << "\nCOLOR LIMIT "
                            << l.colors << "\nSTARS " << l.star1 << "/" << l.star2 << "/" << l.star3
                            << "\nTARGET " << l.target << "\n"
                            << l.rows;
        StartLevelFile(file.string());
    }

    static mainscript& Controller() { return *mainscript::Instance; }
    static GamePlay& Holder() { return *GamePlay::Instance; }
    static GameState State() { return GamePlay::Status(); }
    static void SetState(GameState s) { GamePlay::Instance->SetGameStatus(s); }
    void Wait(float seconds) { driver.Wait(seconds); }
    // Frames until `done` holds, at most `seconds`; whether it came to hold.
    template <class F>
    bool WaitFor(F done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += kFrame) Frame();
        return done();
    }

    // A child of "Canvas" by path ("MenuComplete/Image/NextButton"), shown or hidden.
    static engine::GameObject* Ui(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = Ui(path);
        return o && o->activeInHierarchy();
    }
    // Presses and releases the pointer on the middle of an interface element, as a player does.
    void Press(const std::string& path) {
        engine::GameObject* o = Ui(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        engine::Rect r = o->GetComponent<engine::RectTransform>()->GetScreenRect();
        float x = r.x + r.width / 2, y = r.y + r.height / 2;
        engine::Input::QueuePointerDown(x, y);
        Frame();
        engine::Input::QueuePointerUp(x, y);
        Frame();
    }
};

}  // namespace gametest
