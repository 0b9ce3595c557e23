/*
 * Steps the engine at a fixed frame time and feeds it queued pointer and key events, so a running
 * scene can be played and inspected without a person. Input goes into the queue first and takes
 * effect when a frame runs, which is why the gestures pair each queued event with a Frame call.
 * Aim, Tap, Swap and Release share the held flag and the last screen position. The booster and
 * shot methods first step frames until LaunchReady holds, and Settle and WaitWobble step until the
 * board is quiet. BoardFaults, StateLine and PrefsLine run no frames: they read the live scene and
 * its singletons, and the two lines put out a null or a zero where an object is absent.
 */
#include "app/SceneDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "ads/AdsEvents.h"
#include "app/InterfaceProbe.h"
#include "ball/ball.h"
#include "creatures/PandaAnimation.h"
#include "level/Grid.h"
#include "level/LevelData.h"
#include "level/LockLevelRounded.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Prefs.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/ads/LocalAdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "progress/InitScript.h"
#include "progress/LIFESAddCounter.h"
#include "shooter/LaunchBox.h"
#include "shooter/ShootFx.h"
#include "ui/SoundBase.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The switch has no default case, so a compiler that warns about unhandled enumerators can point
// out a newly added state. A value outside the listed ones comes out as "?".
const char* StateName(GameState s) {
    switch (s) {
        case GameState::Playing:
            return "Playing";
        case GameState::Highscore:
            return "Highscore";
        case GameState::GameOver:
            return "GameOver";
        case GameState::Pause:
            return "Pause";
        case GameState::Win:
            return "Win";
        case GameState::WaitForPopup:
            return "WaitForPopup";
        case GameState::WaitAfterClose:
            return "WaitAfterClose";
        case GameState::BlockedGame:
            return "BlockedGame";
        case GameState::Tutorial:
            return "Tutorial";
        case GameState::WaitForTarget2:
            return "WaitForTarget2";
        case GameState::ShowAdAfterWin:
            return "ShowAdAfterWin";
        case GameState::BonusStageSpecial:
            return "BonusStageSpecial";
    }
    return "?";
}

// Whole numbers as integers, so that move counts read 38 and not 38.0.
nlohmann::ordered_json Number(float v) {
    // 38.0 becomes the integer 38, while 2.5 stays a float. The bound keeps infinities and huge
    // values out of the integer cast, and NaN fails the first comparison, so it is also returned
    // as a float.
    if (std::floor(v) == v && std::abs(v) < 1e9f) return static_cast<long long>(v);
    return v;
}

// A missing object gives JSON null, which a reader can tell apart from an object whose tag is an
// empty string.
nlohmann::ordered_json TagOf(GameObject* o) {
    return o ? nlohmann::ordered_json(o->tag) : nlohmann::ordered_json(nullptr);
}

}  // namespace

// Every wait and gesture here ends up in this loop, so game time moves in equal steps of
// frameTime_ and does not depend on the wall clock. A count of zero or less runs nothing.
void SceneDriver::Frame(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(frameTime_);
}

void SceneDriver::Wait(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(seconds > 0)) return;
    // Capped, so that no wait overflows the frame count (into a single frame).
    long frames = std::max(1L, std::lround(std::min(seconds, kMaxWait) / frameTime_));
    // At 1/60 s a frame, 0.4 s gives 24 frames, 0.001 s is raised to one frame, and the cap of
    // 3600 s gives 216000.
    for (long i = 0; i < frames; ++i) Frame();
}

// Turns a world point into screen pixels, the space the input queue works in, and remembers it so
// that Release can lift the pointer at the same spot. Without a main camera the world coordinates
// are passed on unchanged. It runs no frame and leaves held_ alone; both are up to the caller.
void SceneDriver::PointerTo(Vec2 world, bool down) {
    engine::Camera* cam = engine::Camera::main();
    engine::Vec3 s = cam ? cam->WorldToScreenPoint({world.x, world.y, 0}) : engine::Vec3{world.x, world.y, 0};
    screen_ = {s.x, s.y};
    if (down)
        engine::Input::QueuePointerDown(s.x, s.y);
    else
        engine::Input::QueuePointerMove(s.x, s.y);
}

void SceneDriver::Aim(Vec2 at) {
    // Only the first Aim of a gesture queues a press. While the pointer is held, later calls queue
    // moves, so a run of Aim calls reads as one drag and not as repeated presses.
    PointerTo(at, !held_);
    held_ = true;
    Frame();
}

void SceneDriver::Tap(Vec2 at) {
    PointerTo(at, true);
    // PointerTo has just set screen_, so the release lands exactly on the press. Both events are
    // queued before the single Frame below, which makes this a tap within one frame, unlike Click.
    engine::Input::QueuePointerUp(screen_.x, screen_.y);
    held_ = false;
    Frame();
}

bool SceneDriver::Click(const std::string& path) {
    engine::Button* b = InterfaceProbe::ReachableButton(path);
    if (!b) return false;
    // The press point is already in screen space, so PointerTo is bypassed and screen_ keeps its
    // earlier value.
    Vec2 at = InterfaceProbe::PressPoint(*b);
    engine::Input::QueuePointerDown(at.x, at.y);
    // This frame separates press and release, so the button sees them in two different frames.
    Frame();
    engine::Input::QueuePointerUp(at.x, at.y);
    // The release ends any hold begun by Aim as well, so the next Aim starts with a new press.
    held_ = false;
    Frame();
    return true;
}

void SceneDriver::Release() {
    engine::Input::QueuePointerUp(screen_.x, screen_.y);
    held_ = false;
    Frame();
}

Vec2 SceneDriver::ShotPoint(float degrees) {
    // Used when the scene has no ShootFx or its cannon head is gone; otherwise the live head
    // position replaces it.
    Vec2 head{0.63f, -3.23f};
    if (ShootFx* fx = ShootFx::instance.Get()) {
        if (GameObject* h = fx->cannon_head.Get()) head = h->transform().position().xy();
    }
    float r = degrees * engine::Quat::kDeg2Rad;
    // Zero degrees gives the offset (0, 5), straight up. With the fallback head, that aims at
    // (0.63, 1.77), and 90 degrees aims at (-4.37, -3.23); the minus before the sine is what makes
    // positive angles go left.
    return head + Vec2{-std::sin(r), std::cos(r)} * 5.f;
}

// An empty launch box, or one holding an object without a ball component, counts as not ready. All
// four flags are needed: the ball is new and may be shot, and it has neither been launched nor
// given a target.
bool SceneDriver::LaunchReady() {
    GameObject* held = LaunchBox::Held(LaunchBox::kCatapult);
    ball* b = held ? held->GetComponent<ball>() : nullptr;
    return b && b->newBall && b->ballShoot && !b->launched && !b->setTarget;
}

bool SceneDriver::Shoot(float degrees, float maxSeconds) {
    bool ready = LaunchReady();
    // Readiness is checked before the first frame, so a ball that is already waiting costs no
    // time. The default 5 s at 1/60 s a frame allows about 300 frames.
    for (float t = 0; !ready && t < maxSeconds; t += frameTime_) {
        Frame();
        ready = LaunchReady();
    }
    // Taken after the wait, because the point depends on where the cannon head is now. The aim and
    // release below are carried out even after a timeout; the return value tells the caller which
    // case it was.
    Vec2 at = ShotPoint(degrees);
    for (int i = 0; i < 5; ++i) Aim(at);
    Release();
    return ready;
}

bool SceneDriver::Boost(BoostType kind, float maxSeconds) {
    bool ready = LaunchReady();
    for (float t = 0; !ready && t < maxSeconds; t += frameTime_) {
        Frame();
        ready = LaunchReady();
    }
    // Fetched again after the wait, since the frames run meanwhile may have put another ball in
    // the launch box.
    GameObject* held = LaunchBox::Held(LaunchBox::kCatapult);
    ball* b = held ? held->GetComponent<ball>() : nullptr;
    if (!ready || !b) return false;
    b->SetBoost(kind);
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = kind;
    return true;
}

std::string SceneDriver::BoostButton(BoostType kind) {
    // The enum value is used directly as an index into kBoostTypeNames, so the names must stay in
    // the order of the enumerators, and the buttons must be named after them.
    return std::string(ObjectName::Canvas) + "/BoostBar/" +
           std::string(kBoostTypeNames[static_cast<size_t>(kind)]);
}

bool SceneDriver::PressBoost(BoostType kind, std::string& why, float maxSeconds) {
    // The bar's buttons answer only while play goes on (not in the short wait after a window).
    auto canUse = [] { return LaunchReady() && GamePlay::Status() == GameState::Playing; };
    bool ready = canUse();
    for (float t = 0; !ready && t < maxSeconds; t += frameTime_) {
        Frame();
        ready = canUse();
    }
    // `why` is written only on failure; on success the caller's string is left as it was.
    if (!ready) {
        why = "no ball was ready for a booster in play within " +
              std::to_string(static_cast<int>(maxSeconds)) + " s";
        return false;
    }
    if (!Click(BoostButton(kind))) {
        why = "no press reaches the booster button \"" + BoostButton(kind) + "\"";
        return false;
    }
    return true;
}

bool SceneDriver::Buy(BoostType kind, std::string& why, float maxSeconds) {
    InitScript* player = InitScript::Instance.Get();
    // With stock left, the bar button would use the booster rather than open a window to buy one.
    // A scene without an InitScript skips this check and goes straight to the press.
    if (player && player->Stock(kind) != 0) {
        why = "the stock of " + std::string(kBoostTypeNames[static_cast<size_t>(kind)]) +
              " is not empty: use it with boost";
        return false;
    }
    if (!PressBoost(kind, why, maxSeconds)) return false;
    // The window grows in first.
    Wait(0.4f);
    const std::string canvas = std::string(ObjectName::Canvas) + "/";
    // Which window opens is not known beforehand, so both buy buttons are tried and the first one
    // a press can reach is clicked. If neither is reachable, the bar button has still been
    // pressed, and the caller gets the reason.
    for (const std::string& button :
         {canvas + "BoostShop/Image/Buy", canvas + "BoosterPanel/Booster_Panel/Image/BuyNow"}) {
        if (InterfaceProbe::ReachableButton(button)) return Click(button);
    }
    why = "no booster shop or panel opened for " + std::string(kBoostTypeNames[static_cast<size_t>(kind)]);
    return false;
}

bool SceneDriver::Swap() {
    GameObject* change = GameObject::Find(ObjectName::SwapButton);
    if (!change) return false;
    // If an Aim is still holding the pointer, it is dragged onto the button instead of being
    // pressed again. The frame below lets the scene see that position before Release lifts it.
    PointerTo(change->transform().position().xy(), !held_);
    held_ = true;
    Frame();
    Release();
    return true;
}

void SceneDriver::Key(engine::KeyCode key) {
    engine::Input::QueueKeyDown(key);
    Frame();
    // Queued after the frame, so the key is down for that whole frame and its release is seen in
    // whichever frame runs next.
    engine::Input::QueueKeyUp(key);
}

bool SceneDriver::Settled() {
    creatorBall* cb = creatorBall::Instance.Get();
    // A pending board scan or a running destruction can still change the board while no ball is
    // moving, so either one alone means not settled.
    if (cb && (cb->prevScanMesh || cb->ballDestroy != BallDestroyType::None)) return false;
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        ball* b = o->GetComponent<ball>();
        if (!b || !o->activeInHierarchy()) continue;
        if (b->setTarget || b->findMesh || b->stopedBall || b->Landing())
            return false;                               // in flight or landing
        if (b->launched && b->enabled()) return false;  // shot, not yet settled
        // Balls standing on the board are on Layer::Ball; an active one on the default layer is on
        // its way out.
        if (o->layer() == Layer::Default && o->name.starts_with(ObjectName::Ball))
            return false;  // being popped
    }
    // Once play has left the Playing state no new ball need arrive, so an ended or paused level
    // counts as settled with an empty launch box.
    return LaunchReady() || GamePlay::Status() != GameState::Playing;
}

bool SceneDriver::Settle(float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += frameTime_) {
        if (Settled()) return true;
        Frame();
    }
    // One more look after the last frame, so a board that comes to rest in exactly that frame is
    // not reported as a timeout.
    return Settled();
}

void SceneDriver::WaitWobble(float maxSeconds) {
    auto wobbling = [] {
        for (GameObject* o : engine::Scene::Get().AllObjects()) {
            // The centre ball is left out, so its animation alone does not keep the wait going.
            // Inactive balls are ignored too.
            if (ball* b = o->GetComponent<ball>();
                b && o->activeInHierarchy() && b->animStarted && o->tag != Tag::CenterBall)
                return true;
        }
        return false;
    };
    for (float t = 0; t < maxSeconds && wobbling(); t += frameTime_) Frame();
}

// Works in passes. The slots are read first to map each standing ball to its place, then the
// scene's objects are scanned for balls missing from that map, then all pairs are measured, and
// last the neighbour lists are compared with the slots. A scene without a creatorBall gives an
// empty list, the same result as a sound board.
std::vector<std::string> SceneDriver::BoardFaults() {
    std::vector<std::string> faults;
    creatorBall* cb = creatorBall::Instance.Get();
    if (!cb) return faults;
    // Defines a ball at rest for all the checks below: active, on the ball layer, its ball
    // component disabled, and not falling, destroyed or flying to the target display. Balls in
    // motion are skipped, since their position and slot are not expected to agree.
    auto standing = [&](const GameObject* o) {
        const ball* b = o ? o->GetComponent<ball>() : nullptr;
        // A target carrier flying to the target display keeps its slot until it is gone.
        return b && o->activeInHierarchy() && o->layer() == Layer::Ball && !b->enabled() && !b->falling &&
               !b->destroyed && !b->isAddTarget;
    };
    auto name = [](const GameObject* o) { return o->name; };
    auto cell = [](int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; };
    std::unordered_map<engine::ObjectId, std::pair<int, int>, engine::ObjectIdHash> slotOf;
    // The row bound is inclusive and the column bound is not: the matrix is read at rows 0 to
    // `rows`, but at columns 0 to `columns` - 1. The neighbour check below uses the same limits.
    for (int r = 0; r <= creatorBall::rows; ++r) {
        for (int c = 0; c < creatorBall::columns; ++c) {
            Grid* g = cb->matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
            GameObject* o = g ? g->busy.Get() : nullptr;
            if (!standing(o)) continue;
            // emplace keeps the first slot found, so a ball seen again is reported with both
            // places and stays mapped to the earlier one.
            if (auto [it, added] = slotOf.emplace(o->GetId(), std::pair{r, c}); !added)
                faults.push_back(name(o) + " stands in two slots, " +
                                 cell(it->second.first, it->second.second) + " and " + cell(r, c));
            float off =
                engine::Vec2::Distance(o->transform().position().xy(), g->transform().position().xy());
            // The tolerance, in world units, absorbs small rounding differences in position: 0.015
            // passes, 0.03 is reported.
            if (off > 0.02f) {
                char buf[64];
                std::snprintf(buf, sizeof buf, " is %.3f off its slot ", off);
                faults.push_back(name(o) + buf + cell(r, c));
            }
        }
    }
    std::vector<GameObject*> board;
    for (GameObject* o : engine::Scene::Get().AllObjects()) {
        if (!standing(o) || !o->name.starts_with(ObjectName::Ball)) continue;
        board.push_back(o);
        if (!slotOf.contains(o->GetId())) {
            char buf[64];
            engine::Vec3 p = o->transform().position();
            std::snprintf(buf, sizeof buf, " at (%.2f, %.2f) stands in no slot", p.x, p.y);
            faults.push_back(name(o) + buf);
        }
    }
    // Balls side by side stand about one box width apart; the factor leaves room for small shifts,
    // so only pairs closer than 80% of that width count as overlapping.
    float touching = 0.8f * cb->box_width;
    for (size_t i = 0; i < board.size(); ++i) {
        // Starting at i + 1 reports each pair once and never measures a ball against itself.
        for (size_t j = i + 1; j < board.size(); ++j) {
            float d = engine::Vec2::Distance(board[i]->transform().position().xy(),
                                             board[j]->transform().position().xy());
            if (d < touching) faults.push_back(name(board[i]) + " overlaps " + name(board[j]));
        }
    }
    for (GameObject* o : board) {
        auto it = slotOf.find(o->GetId());
        // Already reported above as standing in no slot, and without a slot it has no neighbours
        // to look up.
        if (it == slotOf.end()) continue;
        const ball* b = o->GetComponent<ball>();
        auto [r, c] = it->second;
        for (auto [nr, nc] : ball::SlotNeighbours(r, c)) {
            // Slots at the edge have neighbours outside the matrix, and these must be dropped
            // before the indexing below.
            if (nr < 0 || nr > creatorBall::rows || nc < 0 || nc >= creatorBall::columns) continue;
            Grid* g = cb->matrixGrid[static_cast<size_t>(nr)][static_cast<size_t>(nc)].Get();
            GameObject* n = g ? g->busy.Get() : nullptr;
            if (!standing(n)) continue;
            bool listed = std::any_of(b->nearBalls.begin(), b->nearBalls.end(),
                                      [n](const engine::Ref<GameObject>& x) { return x.Get() == n; });
            // Each ball's own list is checked from its own slot, so two neighbours that both lack
            // each other give two lines, one per direction.
            if (!listed) faults.push_back(cell(r, c) + " does not list its neighbour " + cell(nr, nc));
        }
    }
    return faults;
}

std::string SceneDriver::StateLine() {
    using json = nlohmann::ordered_json;
    // An ordered object keeps the keys in the order they are added here, so lines from different
    // runs can be compared as text.
    json j = json::object();
    j["time"] = engine::Time::time();
    j["frame"] = engine::Time::frameCount();
    j["scene"] = engine::SceneManager::GetActiveSceneName();
    j["lives"] = InitScript::Lifes();
    j["gems"] = InitScript::Gems();
    j["openLevel"] = Prefs::LevelToPlay();
    j["livesText"] = LIFESAddCounter::LivesText();
    j["GameStatus"] = StateName(GamePlay::Status());
    mainscript* m = mainscript::Instance.Get();
    j["score"] = mainscript::score;
    j["stars"] = m ? m->stars : 0;
    j["TargetCounter"] = m ? m->TargetCounter : 0;
    j["TotalTargets"] = m ? m->TotalTargets : 0;
    j["limitAmount"] = Number(LevelData::LimitAmount());
    j["limitAmountDisplay"] = Number(LevelData::LimitAmountDisplay());
    j["ComboCount"] = m ? m->ComboCount() : 0;
    j["launch"] = TagOf(LaunchBox::Held(LaunchBox::kCatapult));
    j["next"] = TagOf(LaunchBox::Held(LaunchBox::kSecond));
    LockLevelRounded* wheel = LockLevelRounded::Instance.Get();
    j["angle"] = wheel ? json(wheel->Turned()) : json(nullptr);
    j["pandasFreed"] = PandaAnimation::freed;
    // [place, x, y] for every bug holding a place; bugs sent away are no longer listed.
    json bugs = json::array();
    if (GameObject* places = GameObject::Find(ObjectName::BugPlaces)) {
        for (int i = 0; i < places->transform().childCount(); ++i) {
            engine::Transform* place = places->transform().GetChild(i);
            // A place without a child holds no bug. The index i is still the place's own number,
            // so the listed numbers may have gaps.
            if (place->childCount() == 0) continue;
            engine::Vec3 p = place->GetChild(0)->position();
            bugs.push_back(
                json::array({i, std::round(p.x * 100.0) / 100.0, std::round(p.y * 100.0) / 100.0}));
        }
    }
    j["bugs"] = std::move(bugs);
    // The music's and the effects' volumes, as the "Music" and "Sound" switches set them; null
    // where the scene has no such player.
    GameObject* musicObject = GameObject::Find(ObjectName::Music);
    auto* music = musicObject ? musicObject->GetComponent<engine::MusicSource>() : nullptr;
    j["musicVolume"] = music ? json(music->volume) : json(nullptr);
    SoundBase* sounds = SoundBase::Instance.Get();
    engine::AudioSource* effects = sounds ? sounds->Audio.Get() : nullptr;
    j["soundVolume"] = effects ? json(effects->volume) : json(nullptr);
    json board = json::array();
    json specials = json::array();
    if (creatorBall* cb = creatorBall::Instance.Get()) {
        for (int r = 0; r <= creatorBall::rows; ++r) {
            for (int c = 0; c < creatorBall::columns; ++c) {
                Grid* g = cb->matrixGrid[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
                GameObject* o = g ? g->busy.Get() : nullptr;
                // Whatever fills a slot is listed, with no test for being at rest, so this can
                // include balls that BoardFaults skips.
                if (o) board.push_back(json::array({r, c, o->tag}));
                const ball* b = o ? o->GetComponent<ball>() : nullptr;
                if (!b) continue;
                // The tests are independent, so a ball with several of these traits appears once
                // for each of them.
                if (b->isChainBall) specials.push_back(json::array({r, c, "chain"}));
                if (b->isSpiderBall) specials.push_back(json::array({r, c, "spider"}));
                if (b->fireBall) specials.push_back(json::array({r, c, "fireBall"}));
                if (b->isThunderV) specials.push_back(json::array({r, c, "isThunderV"}));
            }
        }
    }
    j["board"] = std::move(board);
    j["specials"] = std::move(specials);
    json stock = json::object();
    InitScript* player = InitScript::Instance.Get();
    // Stops one short of the end, so the last name in the table gets no stock entry. The keys are
    // written even without an InitScript, with 0 as their value.
    for (size_t k = 0; k < kBoostTypeNames.size() - 1; ++k)
        stock[std::string(kBoostTypeNames[k])] = player ? player->Stock(static_cast<BoostType>(k)) : 0;
    j["stock"] = std::move(stock);
    j["boostType"] = std::string(kBoostTypeNames[static_cast<size_t>(m ? m->boostType : BoostType::None)]);
    j["ActiveBoost"] =
        std::string(kBoostTypeNames[static_cast<size_t>(player ? player->ActiveBoost : BoostType::None)]);
    j["windows"] = InterfaceProbe::OpenWindows();
    j["buttons"] = InterfaceProbe::ReachableButtons();
    j["pendingReward"] = AdsEvents::RewardName(AdsEvents::currentReward);
    engine::AdService& ads = engine::AdService::Current();
    auto* local = engine::LocalAdService::Active();
    // With no house advert service active, this falls back to None and "advert" is null. The
    // banner state below comes from the current service, whichever that is.
    auto showing = local ? local->showing() : engine::LocalAdService::Showing::None;
    j["advert"] = showing == engine::LocalAdService::Showing::Interstitial ? json("interstitial")
                  : showing == engine::LocalAdService::Showing::Video      ? json("video")
                                                                           : json(nullptr);
    j["banner"] = ads.IsBannerShowing();
    return j.dump();
}

bool SceneDriver::Pick(int level) {
    engine::LevelMap* map = engine::LevelMap::instance.Get();
    // Asks the map directly instead of queueing a pointer press, so it depends on neither the
    // camera nor what is drawn over the button.
    return map && map->Pick(level);
}

bool SceneDriver::Advert(const std::string& what) {
    engine::LocalAdService* ads = engine::LocalAdService::Active();
    if (!ads) return false;
    if (what == "ready" || what == "unready") {
        // Video and interstitial adverts are switched together: true for "ready", false for
        // "unready". An advert already on screen is not ended by this.
        ads->settings().videoReady = ads->settings().interstitialReady = what == "ready";
        return true;
    }
    if (what == "finish") return ads->Finish();
    if (what == "skip") return ads->Skip();
    if (what == "fail") return ads->Fail();
    return false;
}

std::string SceneDriver::PrefsLine() {
    using json = nlohmann::ordered_json;
    using engine::PlayerPrefs;
    json j = json::object();
    // The type is looked up for each key because the store has a separate getter per type. A key
    // whose type is None is left out of the object.
    for (const std::string& key : PlayerPrefs::Keys()) {
        switch (PlayerPrefs::TypeOf(key)) {
            case PlayerPrefs::Type::Int:
                j[key] = PlayerPrefs::GetInt(key);
                break;
            case PlayerPrefs::Type::Float:
                j[key] = PlayerPrefs::GetFloat(key);
                break;
            case PlayerPrefs::Type::String:
                j[key] = PlayerPrefs::GetString(key);
                break;
            case PlayerPrefs::Type::None:
                break;
        }
    }
    // The first three arguments are the defaults for compact, single-line output. The last one
    // replaces invalid UTF-8 in a stored string with the replacement character, where the default
    // handler would throw and lose the whole line.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}
