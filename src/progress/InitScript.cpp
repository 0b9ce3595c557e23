#include "progress/InitScript.h"

#include "ball/ball.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Clock.h"
#include "platform/levelmap/LevelMap.h"
#include "platform/store/PlayerPrefs.h"
#include "play/mainscript.h"
#include "progress/LevelBonusManager.h"
#include "progress/LevelEditorBase.h"
#include "progress/LoadLevelManager.h"
#include "progress/PlayerPrefsMapProgressManager.h"
#include "progress/StarWindowPlayShow.h"
#include "progress/WindowPlayOpen.h"
#include "shooter/LaunchBox.h"
#include "ui/SoundBase.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

namespace InitScriptName {

HEXPOP_COMPONENT_NAMED(InitScript, "InitScript");

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
engine::Transform* PlayWindow() {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    return canvas ? canvas->transform().Find(ObjectName::MenuPlay) : nullptr;
}
bool InMap() {
    return engine::SceneManager::GetActiveSceneName() == SceneName::Map;
}
std::string Now() {
    return engine::Clock::Now().ToString();
}
// The stored stock of each kind, in the order of the kinds.
const Prefs::IntKey* StockKey(BoostType type) {
    static const Prefs::IntKey* const keys[] = {&Prefs::FiveBallsBoost, &Prefs::ColorBallBoost,
                                                &Prefs::BombBallBoost, &Prefs::ThunderHBallBoost,
                                                &Prefs::ThunderVBallBoost};
    int i = static_cast<int>(type);
    return i >= 0 && i < 5 ? keys[i] : nullptr;
}
void ShowStock(BoostType type, int n) {
    if (TextObject* t = TextManager::Find(kBoostTypeNames[static_cast<size_t>(type)]))
        t->UpdateInfor(std::to_string(n));
}
}  // namespace

void InitScript::ForgetRun() {
    RestLifeTimer = 0;
    DateOfExit.clear();
    FirstTime = false;
    openLevel = 0;
    timeForReps.clear();
}

int InitScript::Lifes() {
    return Prefs::Lifes.Get();
}
void InitScript::SetLifes(int v) {
    Prefs::Lifes.Set(v);
}
int InitScript::Gems() {
    return Prefs::Gems.Get();
}
void InitScript::SetGems(int v) {
    Prefs::Gems.Set(v);
}

void InitScript::Awake() {
    Instance = this;
    // The build's settings (store page, payment, adverts) come with the player, in every scene.
    LevelEditorBase::Get();
    // The level map reads the stars the store holds.
    if (!engine::LevelMap::progressManager)
        engine::LevelMap::progressManager = PlayerPrefsMapProgressManager::Shared();
    // The store may have been edited or damaged since the last run: hold every key to its range
    // before anything reads it.
    if (!Prefs::Repair().empty()) PlayerPrefs::Save();
    if (InMap()) {
        if (engine::Transform* w = PlayWindow(); w && w->gameObject().activeSelf())
            w->gameObject().SetActive(false);
    }
    RestLifeTimer = Prefs::RestLifeTimer.Get();
    DateOfExit = Prefs::DateOfExit.Get();
    if (Prefs::Lauched.Get() == 0) {
        FirstTime = true;
        SetLifes(CapOfLife);
        Prefs::Gems.Add(kFirstGems);
        Prefs::Lauched.Set(1);
        Prefs::Music.Set(1);
        Prefs::Sound.Set(1);
        PlayerPrefs::Save();
    }
    if (GameObject* music = GameObject::Find(ObjectName::Music)) {
        if (auto* src = music->GetComponent<engine::AudioSource>()) src->volume = Prefs::Music.Get();
    }
    // The shared sound player reads "Sound" itself when it starts.
    ReloadBoosts();
}

void InitScript::Start() {
    if (!TextManager::Find(kBoostTypeNames[static_cast<int>(BoostType::BombBallBoost)])) return;
    // The launcher bar shows the more-moves stock as well.
    for (BoostType k : {BoostType::FiveBallsBoost, BoostType::BombBallBoost, BoostType::ColorBallBoost,
                        BoostType::ThunderHBallBoost, BoostType::ThunderVBallBoost})
        ShowStock(k, StockKey(k)->Get());
}

void InitScript::OnEnable() {
    levelSelected_ = engine::LevelMap::LevelSelected.Add(
        [this](const engine::LevelReachedEventArgs& a) { OnLevelClicked(a); }, &gameObject());
    // A shot uses up the booster of its ball.
    ballLaunched_ = ball::onBallLaunched.Add(
        [this](GameObject*) {
            BoostActivated = false;
            boostOnBall_ = false;
        },
        &gameObject());
}

void InitScript::OnDisable() {
    engine::LevelMap::LevelSelected.Remove(levelSelected_);
    levelSelected_ = 0;
    ball::onBallLaunched.Remove(ballLaunched_);
    ballLaunched_ = 0;
    Prefs::RestLifeTimer.Set(RestLifeTimer);
    SetLifes(Lifes());
    // Leaving the game scene for the map is no time away: the map's lives timer goes on from
    // the exit its own scene left.
    if (engine::SceneManager::GetActiveSceneName() != SceneName::Game) Prefs::DateOfExit.Set(Now());
    SetGems(Gems());
    PlayerPrefs::Save();
}

void InitScript::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (RestLifeTimer > 0) Prefs::RestLifeTimer.Set(RestLifeTimer);
    SetLifes(Lifes());
    Prefs::DateOfExit.Set(Now());
    SetGems(Gems());
    PlayerPrefs::Save();
}

void InitScript::AddGems(int count) {
    Prefs::Gems.Add(count);
    PlayerPrefs::Save();
}

void InitScript::SpendGems(int count) {
    SoundBase::Play(17);
    Prefs::Gems.Add(-count);
    PlayerPrefs::Save();
}

void InitScript::RestoreLifes() {
    SetLifes(CapOfLife);
    PlayerPrefs::Save();
}

void InitScript::BuyLifes() {
    Prefs::Lifes.Add(1);
    PlayerPrefs::Save();
}

void InitScript::AddLife(int count) {
    // Lives above the cap (bought ones) are kept; a gift only tops up to it.
    int lives = Lifes();
    if (lives < CapOfLife) SetLifes(std::min(lives + std::min(count, CapOfLife), CapOfLife));
    PlayerPrefs::Save();
}

void InitScript::SpendLife(int count) {
    if (Lifes() <= 0) return;
    Prefs::Lifes.Add(-count);
    PlayerPrefs::Save();
}

void InitScript::ReloadBoosts() {
    FiveBallsBoost = Prefs::FiveBallsBoost.Get();
    ColorBallBoost = Prefs::ColorBallBoost.Get();
    FireBallBoost = Prefs::BombBallBoost.Get();
    ThunderHBoost = Prefs::ThunderHBallBoost.Get();
    ThunderVBoost = Prefs::ThunderVBallBoost.Get();
}

int InitScript::Stock(BoostType type) const {
    switch (type) {
        case BoostType::FiveBallsBoost:
            return FiveBallsBoost;
        case BoostType::ColorBallBoost:
            return ColorBallBoost;
        case BoostType::BombBallBoost:
            return FireBallBoost;
        case BoostType::ThunderHBallBoost:
            return ThunderHBoost;
        case BoostType::ThunderVBallBoost:
            return ThunderVBoost;
        case BoostType::None:
            break;
    }
    return 0;
}

void InitScript::SpendBoost(BoostType type) {
    const Prefs::IntKey* key = StockKey(type);
    if (!key) return;
    bool special = type != BoostType::FiveBallsBoost;
    if (BoostActivated && special && boostOnBall_) {
        // The booster ball it replaces was never shot: it goes back into stock.
        if (const Prefs::IntKey* back = StockKey(ActiveBoost)) {
            back->Add(1);
            ShowStock(ActiveBoost, back->Get());
        }
    }
    BoostActivated = true;
    if (!special) {
        LevelData::SetLimitAmount(LevelData::LimitAmount() + 5);
        LevelData::SetLimitAmountDisplay(LevelData::LimitAmountDisplay() + 5);
        // No booster ball comes of it: the ball waiting keeps what it is.
        if (mainscript* m = mainscript::Instance.Get(); m && m->boostType == BoostType::FiveBallsBoost)
            m->boostType = boostOnBall_ ? ActiveBoost : BoostType::None;
    } else {
        GameObject* held = LaunchBox::Held(LaunchBox::kCatapult);
        if (ball* b = held ? held->GetComponent<ball>() : nullptr) {
            b->SetBoost(type);
            boostOnBall_ = true;
        }
        // A booster ball flies its whole way, not stopping short at the predicted slot.
        if (mainscript* m = mainscript::Instance.Get()) m->boostType = type;
        ActiveBoost = type;
    }
    key->Add(-1);
    ShowStock(type, key->Get());
    PlayerPrefs::Save();
    ReloadBoosts();
}

void InitScript::BuyBoost(BoostType type, int count, int price) {
    const Prefs::IntKey* key = StockKey(type);
    if (!key) return;
    SpendGems(price);
    key->Set(count);
    ShowStock(type, count);
    PlayerPrefs::Save();
    ReloadBoosts();
}

void InitScript::OnLevelClicked(const engine::LevelReachedEventArgs& args) {
    if (WindowPlayOpen* guard = WindowPlayOpen::instance.Get(); guard && guard->WindowPlayCanOpen()) return;
    engine::Transform* window = PlayWindow();
    if (window && window->gameObject().activeInHierarchy()) return;
    int n = args.Number;
    if (StarWindowPlayShow* row = StarWindowPlayShow::Find()) {
        row->HideAllStar();
        row->ShowStar(n - 1);
    }
    Prefs::OpenLevel.Set(n);
    PlayerPrefs::Save();
    openLevel = n;
    LevelBonusManager::currentLevel = n;
    currentTarget = static_cast<Target>(LevelData::GetTarget(n));
    if (!window) {
        // A map without a play window still plays what is picked, as the window's Play would.
        if (Lifes() < 1) {
            engine::Log::Info("no lives left to play level {}", n);
            return;
        }
        SpendLife(1);
        LoadLevelManager::LoadLevel(SceneName::Game);
        return;
    }
    window->gameObject().SetActive(true);
    if (InMap()) window->SetSiblingIndex(11);
}

}  // namespace InitScriptName
