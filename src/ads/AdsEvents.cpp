/*
 * Shows adverts when the game changes state and turns watched videos into rewards. CheckAdsEvents
 * matches the new state against the configured rules and hands each match to ShowAdByType, whose
 * adverts grant nothing. RequestReward takes the other path: it stores the reward in the static
 * currentReward, ShowRewardedAds plays the video, and the video's callback reaches
 * CheckRewardedAds, which picks the grant. One static value holds the pending reward, so a second
 * request replaces the first. Grants look up windows and singletons when they run and skip
 * whatever depends on an absent one.
 */
#include "ads/AdsEvents.h"

#include "ads/HasVideoAdsAvailable.h"
#include "level/LevelData.h"
#include "level/ObjectNames.h"
#include "platform/ads/AdService.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "play/GamePlay.h"
#include "play/LevelCounter.h"
#include "play/mainscript.h"
#include "progress/AnimationManager.h"
#include "progress/DailyReward.h"
#include "progress/InitScript.h"
#include "progress/LevelBonusManager.h"
#include "progress/LevelEditorBase.h"
#include "progress/LoadLevelManager.h"
#include "shooter/ShootFx.h"

HEXPOP_COMPONENT(AdsEvents);

using engine::GameObject;

namespace {

GameObject* CanvasChild(const char* name) {
    GameObject* canvas = GameObject::Find(ObjectName::Canvas);
    engine::Transform* t = canvas ? canvas->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Null when the canvas, the window or its AnimationManager is absent, so callers test the result
// before using it.
AnimationManager* WindowController(const char* name) {
    GameObject* w = CanvasChild(name);
    return w ? w->GetComponent<AnimationManager>() : nullptr;
}

void GrantSecondChance() {
    // The limit becomes 3 whatever was left, rather than growing by 3, and the displayed amount is
    // set with it so that the two agree.
    LevelData::SetLimitAmount(3);
    LevelData::SetLimitAmountDisplay(3);
    GamePlay* g = GamePlay::Instance.Get();
    if (g) g->SetGameStatus(GameState::WaitAfterClose);
    if (ShootFx* fx = ShootFx::instance.Get()) {
        if (engine::Animator* a = fx->mon_animator.Get()) a->SetTrigger("more_balls");
        fx->VisibleFoxThrow(true);
    }
    if (GameObject* w = CanvasChild(ObjectName::MenuPreGameOver)) w->SetActive(false);
    if (mainscript* m = mainscript::Instance.Get()) m->StopAllCoroutine();
    // One second chance a level: the continue window offers no other.
    if (g) g->secondChance = false;
}

void GrantGems() {
    if (GameObject* gold = CanvasChild(ObjectName::EffGold)) {
        gold->SetActive(true);
        if (auto* p = gold->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    LevelEditorBase* config = LevelEditorBase::Get();
    // The amount comes from the configuration, so without it no gems are added, though the effect
    // above still plays and an open shop below still closes.
    if (InitScript* player = InitScript::Instance.Get(); player && config)
        player->AddGems(config->rewardedGems);
    if (AnimationManager* shop = WindowController(ObjectName::GemsShop);
        shop && shop->gameObject().activeSelf())
        shop->CloseMenu(false);
}

void GrantDailyBonus() {
    DailyReward* daily = DailyReward::instance.Get();
    if (!daily) return;
    // The free collection already gave the day's gems once.
    int gems = daily->GetReward() * (daily->PressCollect() ? 1 : 2);
    if (InitScript* player = InitScript::Instance.Get()) player->AddGems(gems);
    daily->OffDailyScene();
    daily->CompleteEarnReward(true);
}

void GrantBonus() {
    AdsEvents::onBonusVideoWatched.Raise(2);
    // The bonus window grants two boosters and loads the next scene itself.
    if (LevelBonusManager* bonus = LevelBonusManager::instance.Get()) {
        bonus->OnVideoWatched();
        // Returning here leaves the reload flag untouched and keeps a second scene load from
        // following the window's own.
        return;
    }
    std::string next = SceneName::Map;
    // The flag is used up here: set, it sends the player to the game scene once, and the next
    // bonus leads to the map again unless it is set anew.
    if (AnimationManager::reload) {
        AnimationManager::reload = false;
        next = SceneName::Game;
    }
    LoadLevelManager::LoadLevel(next);
}

void GrantLifes() {
    if (InitScript* player = InitScript::Instance.Get()) player->AddLife(AdsEvents::kVideoLifes);
    if (AnimationManager* shop = WindowController(ObjectName::LiveShop);
        shop && shop->gameObject().activeSelf())
        shop->CloseMenu(false);
}

}  // namespace

void AdsEvents::Awake() {
    if (AdsEvents* first = THIS.Get(); first && first != this) {
        engine::Destroy(&gameObject());
        return;
    }
    THIS = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsEvents::Start() {
    // A duplicate that Awake has given up must not initialise the service a second time.
    if (THIS.Get() != this) return;
    LevelEditorBase* config = LevelEditorBase::Get();
    // The desktop's house adverts take the first platform's unit.
    engine::AdService::Current().Initialize(config ? config->adUnitAndroid : "");
}

void AdsEvents::CheckAdsEvents(GameState state) {
    LevelEditorBase* config = LevelEditorBase::Get();
    if (!config) return;
    int counted = LevelCounter::levelsCounted;
    for (const AdEvents& rule : config->adsEvents) {
        // A count of 0 would pass the remainder test for every rule, and an everyLevel of 0 would
        // divide by zero, so both are turned away first.
        if (rule.gameEvent != state || counted < 1 || rule.everyLevel < 1) continue;
        engine::Log::Debug("{}\t{}", counted, rule.everyLevel);
        // With everyLevel 3, counts 3, 6 and 9 show the advert and 7 does not. The loop goes on
        // after a match, so two rules for the same state can both fire.
        if (counted % rule.everyLevel == 0) ShowAdByType(rule.adType);
    }
}

void AdsEvents::ShowAdByType(int adType) {
    if (adType == 2)
        ShowVideo();
    else if (adType == 0)
        ShowAds(false);
    else if (adType == 1)
        ShowAds(true);
}

void AdsEvents::ShowAds(bool secondNetwork) {
    engine::Log::Debug("show interstitial of network {} in state {}", secondNetwork ? 2 : 1,
                       static_cast<int>(GamePlay::Status()));
    engine::AdService& service = engine::AdService::Current();
    if (!HasVideoAdsAvailable{true}.GetVariable()) return;
    service.ShowInterstitial([] { engine::Log::Debug("interstitial closed"); });
}

void AdsEvents::ShowVideo() {
    engine::Log::Debug("show video");
    if (!GetRewardedVideoReady()) return;
    // A placement's video grants nothing.
    engine::AdService::Current().ShowRewardedVideo([](bool) {});
}

void AdsEvents::ShowRewardedAds() {
    if (!GetRewardedVideoReady()) {
        engine::Log::Debug("rewarded video {}: none ready", RewardName(currentReward));
        return;
    }
    // The callback uses static members alone, so it does not depend on the component that asked
    // still existing. It reads currentReward when the video ends, not when it was requested, so
    // the value must stay unchanged in between.
    engine::AdService::Current().ShowRewardedVideo([](bool watched) {
        if (watched) {
            CheckRewardedAds();
            return;
        }
        engine::Log::Debug("rewarded video {}: not watched to the end, nothing granted",
                           RewardName(currentReward));
        currentReward = RewardedAdsType::None;
    });
}

bool AdsEvents::GetRewardedVideoReady() {
    return HasVideoAdsAvailable{false}.GetVariable();
}

void AdsEvents::RequestReward(RewardedAdsType reward) {
    // Set before the video is asked for, because both the log lines and the callback read it.
    currentReward = reward;
    ShowRewardedAds();
}

void AdsEvents::CheckRewardedAds() {
    // The copy keeps the choice after the clearing below; a repeated call then finds None and
    // grants nothing.
    RewardedAdsType reward = currentReward;
    // Cleared first: a grant may load a scene or ask for the next video.
    currentReward = RewardedAdsType::None;
    switch (reward) {
        case RewardedAdsType::GetGems:
            GrantGems();
            break;
        case RewardedAdsType::GetDailyBonus:
            GrantDailyBonus();
            break;
        case RewardedAdsType::GetBonus:
            GrantBonus();
            break;
        case RewardedAdsType::GetSecondChance:
            GrantSecondChance();
            break;
        case RewardedAdsType::GetGoOn:
            if (AnimationManager* w = WindowController(ObjectName::MenuPreGameOver)) w->GoOnFailed();
            break;
        case RewardedAdsType::GetLifes:
            GrantLifes();
            break;
        case RewardedAdsType::None:
            break;
    }
}

const char* AdsEvents::RewardName(RewardedAdsType reward) {
    switch (reward) {
        case RewardedAdsType::GetLifes:
            return "GetLifes";
        case RewardedAdsType::GetGems:
            return "GetGems";
        case RewardedAdsType::GetGoOn:
            return "GetGoOn";
        case RewardedAdsType::GetDailyBonus:
            return "GetDailyBonus";
        case RewardedAdsType::GetBonus:
            return "GetBonus";
        case RewardedAdsType::GetSecondChance:
            return "GetSecondChance";
        case RewardedAdsType::None:
            // None shares the final return with values outside the enumeration. Leaving out a
            // default lets compilers that check switches point to a newly added reward without a
            // name.
            break;
    }
    return "None";
}
