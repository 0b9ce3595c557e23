/*
 * Hands out a booster bonus once for every level whose number divides by kEvery. With
 * hideUIWorldMap set it only marks those levels on the map's buttons; otherwise Awake draws
 * `reward`, the index that the info text, the window's picture and the payout share. EnterBonus
 * opens the window, and either closing it or a watched video runs GetReward, which records and
 * pays the bonus, and then LoadNext, which leaves the scene.
 */
#include "progress/LevelBonusManager.h"

#include <charconv>

#include "level/ObjectNames.h"
#include "level/Prefs.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BoostType.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "progress/AnimationManager.h"
#include "ui/TextManager.h"
#include "ui/TextObject.h"

HEXPOP_COMPONENT(LevelBonusManager);

using engine::GameObject;

namespace {
// The level number of a map button named "Level_" + N; 0 for any other name.
int LevelOfButton(const std::string& name) {
    std::string_view prefix = ObjectName::MapLevelPrefix;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    // The digits must run to the end of the name: "Level_12" gives 12, while "Level_12b" or a
    // number too big for an int gives 0.
    auto [end, ec] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}
// Without a GamePlay instance the change of state is dropped.
void SetState(GameState s) {
    if (GamePlay* g = GamePlay::Instance.Get()) g->SetGameStatus(s);
}
}  // namespace

void LevelBonusManager::Awake() {
    instance = this;
    if (hideUIWorldMap) return;
    // From the looks stream: a bonus drawn in every game scene must not shift the balls' colours.
    engine::Random::LooksScope looks;
    // With no sprites nothing is drawn and `reward` is 0, which GetReward still pays as the first
    // booster.
    reward = Sprites.empty() ? 0 : engine::Random::Range(0, static_cast<int>(Sprites.size()));
    if (engine::Text* t = txt_inforBooster.Get(); t && reward < static_cast<int>(inforBooster.size()))
        t->text = inforBooster[static_cast<size_t>(reward)];
}

void LevelBonusManager::Start() {
    if (!hideUIWorldMap) {
        // A level started without the map is the level in play.
        if (mainscript* m = mainscript::Instance.Get()) currentLevel = m->currentLevel;
        return;
    }
    ShowMarks();
}

void LevelBonusManager::ShowMarks() {
    levels.clear();
    // Walks the whole tree below this object with its own stack. The last child is visited first,
    // so a place in `levels` says nothing about the level number.
    std::vector<engine::Transform*> todo{&transform()};
    while (!todo.empty()) {
        engine::Transform* t = todo.back();
        todo.pop_back();
        for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
        int n = LevelOfButton(t->gameObject().name);
        if (n <= 0) continue;
        levels.emplace_back(&t->gameObject());
        if (n % kEvery != 0) continue;
        engine::Transform* mark = t->Find(ObjectName::BonusStageMark);
        if (!mark) continue;
        GameObject& m = mark->gameObject();
        // The renderer is added only where the mark has none, so running this again does not add a
        // second one.
        if (!m.GetComponent<engine::SpriteRenderer>() && !markSprite.empty()) {
            auto* r = m.AddComponent<engine::SpriteRenderer>();
            r->sprite = markSprite;
            r->sortingOrder = 30;
            m.transform().SetLocalPosition({0.42f, -0.34f, 0});
        }
        m.SetActive(!CheckBonusReceived(n));
    }
}

bool LevelBonusManager::CheckStageSpecial() {
    // Zero divides by kEvery too, so the test for a positive number keeps "no level" from counting
    // as a bonus level.
    return currentLevel > 0 && currentLevel % kEvery == 0;
}

bool LevelBonusManager::CheckBonusReceived(int level) {
    return Prefs::Bonus(level).Get() == 1;
}

void LevelBonusManager::SaveBonusReceived(int level) {
    Prefs::Bonus(level).Set(1);
    engine::PlayerPrefs::Save();
}

bool LevelBonusManager::BonusDue() const {
    return !hideUIWorldMap && bonusScene && CheckStageSpecial() && !CheckBonusReceived(currentLevel);
}

void LevelBonusManager::EnterBonus() {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    if (engine::Transform* w = canvas ? canvas->transform().Find(ObjectName::MenuComplete) : nullptr)
        w->gameObject().SetActive(false);
    VisibleBonusScene(true);
}

void LevelBonusManager::VisibleBonusScene(bool visible) {
    // The button for the double reward is set on every call, and stays hidden unless
    // RewardedVideoReady is set and answers true.
    if (GameObject* x2 = buttonCollectX2.Get()) x2->SetActive((RewardedVideoReady && RewardedVideoReady()));
    GameObject* scene = bonusScene.Get();
    if (!scene) return;
    scene->SetActive(visible);
    if (!visible) return;
    scene->transform().SetAsLastSibling();
    if (engine::Image* i = window.Get(); i && reward < static_cast<int>(Sprites.size()))
        i->sprite = Sprites[static_cast<size_t>(reward)];
}

void LevelBonusManager::OnCloseScenePressed() {
    VisibleBonusScene(false);
    // The order matters: GetReward ends by setting Win, so the bonus state has to be set before
    // it.
    SetState(GameState::BonusStageSpecial);
    GetReward(1);
    LoadNext();
}

void LevelBonusManager::OnGetRewardPressed() {
    // Nothing is paid here; the double payout is in OnVideoWatched, and the bonus state holds
    // until GetReward sets Win.
    SetState(GameState::BonusStageSpecial);
    AnimationManager::AskForVideo(RewardedAdsType::GetBonus);
}

void LevelBonusManager::OnVideoWatched() {
    GetReward(2);
    LoadNext();
}

void LevelBonusManager::GetReward(int number) {
    // Recorded before the payout and whatever `reward` is, so a reward that adds nothing still
    // uses up the level's bonus.
    SaveBonusReceived(currentLevel);
    if (GameObject* scene = bonusScene.Get()) scene->SetActive(false);
    // Rewards past the four booster kinds add nothing.
    if (reward >= 0 && reward < 4) {
        // Kind 0 is the five extra moves, which is no bonus, hence the shift by one: reward 2 is
        // kind 3, ThunderHBallBoost. The keys below must keep the same order.
        auto kind = static_cast<BoostType>(reward + 1);
        const Prefs::IntKey* keys[] = {&Prefs::ColorBallBoost, &Prefs::BombBallBoost,
                                       &Prefs::ThunderHBallBoost, &Prefs::ThunderVBallBoost};
        const Prefs::IntKey& key = *keys[reward];
        key.Add(number);
        engine::PlayerPrefs::Save();
        if (TextObject* t = TextManager::Find(kBoostTypeNames[static_cast<size_t>(kind)]))
            t->UpdateInfor(std::to_string(key.Get()));
        engine::Log::Info("bonus of level {}: {} {}", currentLevel, number,
                          kBoostTypeNames[static_cast<size_t>(kind)]);
    }
    SetState(GameState::Win);
}

void LevelBonusManager::LoadNext() {
    // The flag is static, so it is copied and cleared before the load; otherwise the next ending
    // would also go back to the game instead of the map.
    bool again = AnimationManager::reload;
    AnimationManager::reload = false;
    AnimationManager::LoadScene(again ? SceneName::Game : SceneName::Map, true);
}
