#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/KeyCode.h"
#include "play/BoostType.h"

// Drives a running game scene headless, the way a player would: frames of a fixed time, the
// pointer held and released at world points, the swap button, developer keys, and a summary
// of the level as one JSON line. The runner command and the tests of the game scene share it.
class SceneDriver {
public:
    explicit SceneDriver(float frameTime = 1.f / 60.f) : frameTime_(frameTime) {}

    // The longest Wait: an hour of game time.
    static constexpr float kMaxWait = 3600;

    float frameTime() const { return frameTime_; }
    void Frame(int n = 1);
    // Frames for `seconds` of game time (rounded to whole frames, at least one when positive,
    // at most kMaxWait).
    void Wait(float seconds);

    // The pointer held at world point `at` for one frame; it stays held until Release.
    void Aim(engine::Vec2 at);
    // The pointer released where it is, seen in the next frame.
    void Release();
    bool pointerHeld() const { return held_; }
    // A press and release at world point `at` within one frame (a quick tap).
    void Tap(engine::Vec2 at);

    // Frames until the launch box holds a ball that may be shot (at most `maxSeconds`); then
    // the pointer held for 5 frames 5 units from the cannon head at `degrees` from straight up
    // (positive to the left), then released. False when no ball became ready in time.
    bool Shoot(float degrees, float maxSeconds = 5);
    // Frames until the launch box holds a ball that may be shot (at most `maxSeconds`), then
    // turns it into the booster ball of `kind` straight away, stock or not: the launch ball's
    // SetBoost and the controller's boostType. False when no ball became ready in time.
    bool Boost(BoostType kind, float maxSeconds = 5);
    // As a player does: frames until a ball may be shot, then a press on the launcher bar's
    // button of `kind` ("Canvas/BoostBar/" + the kind's name). With stock the booster is used;
    // without, the booster shop or panel opens. False, with the reason, when nothing was pressed.
    bool PressBoost(BoostType kind, std::string& why, float maxSeconds = 5);
    // Buys one booster of `kind` with gems and uses it at once, through the window that the
    // kind's launcher-bar button opens when its stock is 0 (its "use now" button). False, with
    // the reason, when the stock is not 0 or a press reached nothing; too few gems leave the
    // gems window open and count as done.
    bool Buy(BoostType kind, std::string& why, float maxSeconds = 5);
    // The launcher bar's button of a kind.
    static std::string BoostButton(BoostType kind);
    // Presses the interface button at that object path where it is drawn and releases it in the
    // next frame, as a finger does. False, pressing nothing, when no press would reach it.
    bool Click(const std::string& path);
    // Presses and releases the swap button "Change". False when the scene has none.
    bool Swap();
    // A developer key held for one frame.
    void Key(engine::KeyCode key);
    // Frames until nothing moves (see Settled), at most `maxSeconds`; false on timeout.
    bool Settle(float maxSeconds = 10);

    // The ball in the launch box is waiting and may be shot.
    static bool LaunchReady();
    // No ball in flight or landing, no pop running, the delayed detached-ball check not armed,
    // and a ball ready in the launch box or play not in the Playing state.
    static bool Settled();
    // What is wrong with the board as it stands, one line each: a board ball in no slot or off
    // its slot, two board balls overlapping, a ball missing from a neighbour's list. Empty for a
    // sound board. Meant for a settled board (see WaitWobble).
    static std::vector<std::string> BoardFaults();
    // Frames until no board ball wobbles, at most `maxSeconds`.
    void WaitWobble(float maxSeconds = 3);
    // Where the aim point goes for a shot at `degrees`: 5 units from the cannon head.
    static engine::Vec2 ShotPoint(float degrees);
    // Picks level `level` on the scene's level map as a tap would; false without a map, or for a
    // locked or missing level.
    static bool Pick(int level);
    // Ends the house advert on screen as the player or the network would ("finish": watched to
    // the end and closed, "skip": closed by the player first, "fail": dropped by the network), or
    // makes adverts available or not ("ready", "unready"). False when there is no house advert
    // service, or no advert on screen to end.
    static bool Advert(const std::string& what);
    // The whole preferences store as one JSON object, key to value.
    static std::string PrefsLine();
    // {"time":…,"frame":…,"scene":"game","lives":5,"gems":50,"openLevel":1,"livesText":"FULL",
    //  "GameStatus":"Playing",…,"board":[[row,col,"tag"],…],
    //  "specials":[[row,col,"chain"|"spider"|"fireBall"|"isThunderV"],…],
    //  "windows":["MenuPause",…],"buttons":["Canvas/MenuPause/Close",…],
    //  "pendingReward":"GetGems"|"None","advert":"interstitial"|"video"|null,"banner":false}
    static std::string StateLine();

private:
    void PointerTo(engine::Vec2 world, bool down);

    float frameTime_;
    bool held_ = false;
    engine::Vec2 screen_{};
};
